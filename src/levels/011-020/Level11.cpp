// Level 11: how many eggs does the rooster lay? Count down to the only honest answer, zero.
#include "core/level_script.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

class Level11 : public CounterPadLevel<Level11> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;

    void start() override {
        ShowNumber();
        // This level keeps whatever latch its layout came with.
        StartContract(true, /*clear_latch=*/false);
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

void register_Level11(TypeRegistry& r) {
    auto type = r.add<Level11>("Level11");
    register_counter_pad<Level11>(type.base<LevelScript>())
        .field("correct", &Level11::correct)
        .field("wrong", &Level11::wrong)
        .handler("Correct", &Level11::Correct)
        .handler("Wrong", &Level11::Wrong);
}

}  // namespace wz::game
