// Level 39: one lemon on the tree is an elf holding on; shaking the phone makes it drop.
#include <algorithm>
#include <cctype>
#include <string>

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "toolkit/shake.h"
#include "ui/ui_manager.h"

namespace wz::game {

class Level39 : public ComponentOf<Level39, LevelScript> {
public:
    static constexpr float kFallY = -376.f;
    static constexpr float kFallSeconds = 0.8f;
    static constexpr float kPuffSeconds = 0.5f;
    // The pass comes this long after the shake, however far the elf's entrance has got.
    static constexpr float kPassDelay = 3.f;

    Ref<GameObject> correct;
    Ref<GameObject> differentLemon;
    Ref<GameObject> smoke;
    Ref<GameObject> lemonElf;
    float vibrator = kShakeThreshold;

    void start() override {
        isPassed = false;
        if (!StartContract()) return;
        if (IsIpad()) vibrator = kIpadShakeThreshold;
    }

    void update(float) override {
        if (isPassed) return;
        const Vec3 a = engine()->input().acceleration();
        if (is_shake(a, vibrator)) Correct();
    }

    void Correct() {
        if (isPassed || Discarded()) return;
        isPassed = true;
        if (UIManager* ui = UIManager::instance.get()) ui->DoVibrate(kHapticSuccess);
        if (GameObject* lemon = differentLemon.get()) {
            TweenManager& tweens = engine()->tweens();
            tweens.move_anchored_y(lemon, kFallY, kFallSeconds).owner(this).on_complete([this] {
                puff();
            });
        }
        After(kPassDelay, [this] { LevelPass(); });
    }

private:
    void puff() {
        GameObject* s = smoke.get();
        if (!s) {
            reveal_elf();
            return;
        }
        engine()->tweens().scale(s, 1.f, kPuffSeconds).owner(this).on_complete([this] {
            reveal_elf();
        });
    }

    void reveal_elf() {
        for (const Ref<GameObject>* gone : {&differentLemon, &smoke})
            if (GameObject* g = gone->get()) g->set_active(false);
        for (const Ref<GameObject>* shown : {&lemonElf, &correct})
            if (GameObject* g = shown->get()) g->set_active(true);
    }

};

void register_Level39(TypeRegistry& r) {
    r.add<Level39>("Level39")
        .base<LevelScript>()
        .field("correct", &Level39::correct)
        .field("differentLemon", &Level39::differentLemon)
        .field("smoke", &Level39::smoke)
        .field("lemonElf", &Level39::lemonElf)
        .field("vibrator", &Level39::vibrator)
        .handler("Correct", &Level39::Correct);
}

}  // namespace wz::game
