// Level 60: crack the eggs without touching them: shake the box they sit in.
#include "core/level_script.h"
#include "toolkit/shake.h"
#include "ui/ui_manager.h"

namespace wz::game {

class Level60 : public ShakeLevel<Level60> {
public:
    // The eggs crack a moment after the shake; the pass comes later still.
    static constexpr float kCrackSeconds = 0.6f;
    static constexpr float kPassDelay = 1.4f;

    Ref<GameObject> correct;
    Ref<GameObject> eggs;
    Ref<GameObject> eggs_Cracked;
    Ref<GameObject> box_Cracked;

    void Correct() {
        isPassed = true;
        After(kCrackSeconds, [this] { Crack(); });
        SchedulePass(kPassDelay, PassBy::Invoke);
    }

private:
    void Crack() {
        if (Discarded() || HoldWhileOffScreen([this] { Crack(); })) return;
        if (UIManager* ui = UIManager::instance.get()) ui->DoVibrate(kHapticSuccess);
        show(correct, true);
        show(eggs, false);
        show(eggs_Cracked, true);
        show(box_Cracked, true);
    }

    static void show(const Ref<GameObject>& ref, bool on) {
        if (GameObject* g = ref.get()) g->set_active(on);
    }
};

void register_Level60(TypeRegistry& r) {
    register_shake_level(r.add<Level60>("Level60"))
        .field("correct", &Level60::correct)
        .field("eggs", &Level60::eggs)
        .field("eggs_Cracked", &Level60::eggs_Cracked)
        .field("box_Cracked", &Level60::box_Cracked)
        .handler("Correct", &Level60::Correct);
}

}  // namespace wz::game
