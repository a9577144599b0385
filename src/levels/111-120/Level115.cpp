// Level 115: the girl wants a break from the game; leave it and come back, and she is happy.
#include "core/level_script.h"

namespace wz::game {

class Level115 : public ComponentOf<Level115, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;
    Ref<GameObject> girl;
    Ref<GameObject> girlHappy;

    void start() override { StartContract(); }

    // Only the return counts: leaving alone proves nothing.
    void on_application_focus(bool focused) override {
        if (focused) Correct();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        if (GameObject* g = girl.get()) g->set_active(false);
        if (GameObject* g = girlHappy.get()) g->set_active(true);
        Succeed(correct.get(), kPassDelay, PassBy::Timer);
    }
};

void register_Level115(TypeRegistry& r) {
    r.add<Level115>("Level115")
        .base<LevelScript>()
        .field("correct", &Level115::correct)
        .field("girl", &Level115::girl)
        .field("girlHappy", &Level115::girlHappy)
        .handler("Correct", &Level115::Correct);
}

}  // namespace wz::game
