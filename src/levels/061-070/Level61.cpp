// Level 61: fifteen sheep, and all but six ran off: six are left, whatever the sum suggests.
#include "core/level_script.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

// Checks the number set on the counter pad against kAnswer when OnOkButtonClick() runs, and hands
// the outcome to the shared right and wrong responses.
class Level61 : public CounterPadLevel<Level61> {
public:
    static constexpr int kAnswer = 6;
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;

    void start() override {
        StartContract();
        ShowNumber();
    }

    // The number is compared here and not as it changes, so stepping through 6 on the way to 8
    // decides nothing.
    void OnOkButtonClick() {
        if (number == kAnswer)
            Correct();
        else
            Wrong();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level61(TypeRegistry& r) {
    auto type = r.add<Level61>("Level61");
    register_counter_pad<Level61>(type.base<LevelScript>())
        .field("correct", &Level61::correct)
        .field("wrong", &Level61::wrong)
        .handler("Correct", &Level61::Correct)
        .handler("Wrong", &Level61::Wrong);
}

}  // namespace wz::game
