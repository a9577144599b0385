// Level 17: ten hours after ten o'clock the clock shows eight, not twenty.
#include "core/level_script.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

class Level17 : public CounterPadLevel<Level17> {
public:
    static constexpr float kPassDelay = 2.f;
    static constexpr int kAnswer = 8;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    // The working, shown beside the tick so the player sees why eight is right.
    Ref<GameObject> tips;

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

    void Correct() {
        if (!CanonicalCorrect(correct.get(), kPassDelay)) return;
        if (GameObject* t = tips.get()) t->set_active(true);
    }
    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level17(TypeRegistry& r) {
    auto type = r.add<Level17>("Level17");
    register_counter_pad<Level17>(type.base<LevelScript>())
        .field("correct", &Level17::correct)
        .field("wrong", &Level17::wrong)
        .field("tips", &Level17::tips)
        .handler("Correct", &Level17::Correct)
        .handler("Wrong", &Level17::Wrong);
}

}  // namespace wz::game
