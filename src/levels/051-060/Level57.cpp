// Level 57: a cat pounces at one of five birds on a wire; how many stay? None: they all fly off.
#include "core/level_script.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

class Level57 : public CounterPadLevel<Level57> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;

    void start() override {
        ShowNumber();
        StartContract();
    }

    void OnOkButtonClick() {
        if (number != 0)
            Wrong();
        else
            Correct();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level57(TypeRegistry& r) {
    auto type = r.add<Level57>("Level57");
    register_counter_pad<Level57>(type.base<LevelScript>())
        .field("correct", &Level57::correct)
        .field("wrong", &Level57::wrong)
        .handler("Correct", &Level57::Correct)
        .handler("Wrong", &Level57::Wrong);
}

}  // namespace wz::game
