// Level 26: a riddle with a counter: seventeen sheep, all but nine ran off; how many are left?
#include <string>

#include "core/level_script.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

class Level26 : public CounterPadLevel<Level26> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr int kAnswer = 9;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;

    void start() override {
        ShowNumber();
        StartContract();
    }

    void OnOkButtonClick() {
        if (number == kAnswer)
            Correct();
        else
            Wrong();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level26(TypeRegistry& r) {
    auto type = r.add<Level26>("Level26");
    register_counter_pad<Level26>(type.base<LevelScript>())
        .field("correct", &Level26::correct)
        .field("wrong", &Level26::wrong)
        .handler("Correct", &Level26::Correct)
        .handler("Wrong", &Level26::Wrong);
}

}  // namespace wz::game
