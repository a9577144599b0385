// Level 90: the flower is frozen in a block of ice; shake the phone to melt it.
#include "core/level_script.h"
#include "toolkit/shake.h"
#include "ui/ui_manager.h"

namespace wz::game {

class Level90 : public ShakeLevel<Level90> {
public:
    // The cloud clears at once; the ice melts a moment later.
    static constexpr float kMeltSeconds = 0.5f;
    static constexpr float kPassDelay = 1.2f;

    Ref<GameObject> correct;
    Ref<GameObject> water;
    Ref<GameObject> ice;
    Ref<GameObject> cloud;

    // Correct leaves the latch alone, so the shake takes it.
    void Shaken() {
        isPassed = true;
        Correct();
    }

    void Correct() {
        if (UIManager* ui = UIManager::instance.get()) ui->DoVibrate(kHapticSuccess);
        show(cloud, false);
        After(kMeltSeconds, [this] { Melt(); });
        SchedulePass(kPassDelay, PassBy::Invoke);
    }

private:
    void Melt() {
        if (Discarded() || HoldWhileOffScreen([this] { Melt(); })) return;
        show(ice, false);
        show(water, true);
        show(correct, true);
    }

    static void show(const Ref<GameObject>& ref, bool on) {
        if (GameObject* g = ref.get()) g->set_active(on);
    }
};

void register_Level90(TypeRegistry& r) {
    register_shake_level(r.add<Level90>("Level90"))
        .field("correct", &Level90::correct)
        .field("water", &Level90::water)
        .field("ice", &Level90::ice)
        .field("cloud", &Level90::cloud)
        .handler("Correct", &Level90::Correct);
}

}  // namespace wz::game
