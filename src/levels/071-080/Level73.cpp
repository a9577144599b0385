// Level 73: the dial stops at 99, so its OK can never be right; the 100 is already on the machine.
#include "core/level_script.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

class Level73 : public CounterPadLevel<Level73> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;

    void start() override {
        ShowNumber();
        StartContract();
    }

    // No number the dial reaches answers the question.
    void OnOkButtonClick() { Wrong(); }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level73(TypeRegistry& r) {
    auto type = r.add<Level73>("Level73");
    register_counter_pad<Level73>(type.base<LevelScript>())
        .field("correct", &Level73::correct)
        .field("wrong", &Level73::wrong)
        .handler("Correct", &Level73::Correct)
        .handler("Wrong", &Level73::Wrong);
}

}  // namespace wz::game
