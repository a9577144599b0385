// Level 78: shaking mixes the test tube only while a finger holds it; a loose tube breaks.
#include "core/game_manager.h"
#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "toolkit/hold_buttons.h"
#include "toolkit/shake.h"
#include "ui/ui_manager.h"

namespace wz::game {

// Each frame, update compares the acceleration with the threshold and only then asks whether the
// tube is held, choosing Correct or Wrong. Both are also registered as handlers, so each checks
// isPassed itself, and shaking after the pass changes nothing.
class Level78 : public ComponentOf<Level78, LevelScript> {
public:
    static constexpr float kBrokenSeconds = 0.8f;
    static constexpr float kPassDelay = 1.2f;

    Ref<Image> tube;
    Sprite mixedSprite;
    Ref<GameObject> pressArea;
    Ref<GameObject> correct;
    Ref<GameObject> errorTube;
    Ref<GameObject> wrong;
    Ref<OnButtonLongTap> onButtonLongTap;
    float vibrator = kShakeThreshold;

    void start() override {
        // Looked up from pressArea because the button reference is not among the registered
        // fields.
        if (GameObject* area = pressArea.get()) onButtonLongTap = area->get_component<OnButtonLongTap>();
        if (!StartContract()) return;
        // Replaces whatever threshold the field held, and only when StartContract returned true.
        if (IsIpad()) vibrator = kIpadShakeThreshold;
    }

    void update(float) override {
        const Vec3 a = engine()->input().acceleration();
        if (!is_shake(a, vibrator)) return;
        const OnButtonLongTap* hold = onButtonLongTap.get();
        // A missing button counts as a loose tube.
        if (hold && hold->isPressed)
            Correct();
        else
            Wrong();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        if (Image* t = tube.get()) t->sprite = mixedSprite;
        Succeed(correct.get(), kPassDelay);
    }

    // Each frame of a loose shake breaks the tube again.
    void Wrong() {
        if (isPassed) return;
        if (UIManager* ui = UIManager::instance.get()) ui->DoVibrate(kHapticFailure);
        show(wrong, true);
        if (Image* t = tube.get()) t->game_object()->set_active(false);
        show(errorTube, true);
        // The tube returns after the same 0.8 seconds given to DelayHide for the mark and the
        // broken tube, so the pictures change over together. The callback does not look at
        // isPassed: if a held shake passes the level 0.3 seconds after a break, the sprite changes
        // on the hidden tube, and the mixed tube appears when the timer runs out.
        After(kBrokenSeconds, [this] {
            if (Image* t = tube.get()) t->game_object()->set_active(true);
        });
        GameManager::DelayHide(wrong.get(), kBrokenSeconds);
        GameManager::DelayHide(errorTube.get(), kBrokenSeconds);
    }

private:
    static void show(const Ref<GameObject>& ref, bool on) {
        if (GameObject* g = ref.get()) g->set_active(on);
    }
};

void register_Level78(TypeRegistry& r) {
    r.add<Level78>("Level78")
        .base<LevelScript>()
        .field("tube", &Level78::tube)
        .field("mixedSprite", &Level78::mixedSprite)
        .field("pressArea", &Level78::pressArea)
        .field("correct", &Level78::correct)
        .field("errorTube", &Level78::errorTube)
        .field("wrong", &Level78::wrong)
        .field("vibrator", &Level78::vibrator)
        .handler("Correct", &Level78::Correct)
        .handler("Wrong", &Level78::Wrong);
}

}  // namespace wz::game
