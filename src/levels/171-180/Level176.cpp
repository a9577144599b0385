// Level 176: the target hops out of the way of every arrow; hold it still with one finger and
// shoot with another.
#include "gesture_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "toolkit/hold_buttons.h"

namespace wz::game {

class Level176 : public GestureLevel<Level176> {
public:
    static constexpr float kRestY = 69.f;
    static constexpr float kHopY = 118.f;
    static constexpr float kHopSeconds = 0.05f;
    static constexpr float kRecoilSeconds = 0.1f;
    static constexpr float kRecoilStrength = 20.f;

    // The target; a finger holds it down through its OnButtonLongTap.
    Ref<GameObject> bazi;
    Ref<GameObject> dk;  // the arrow in the bullseye
    Ref<GameObject> pl;  // the bow: a tap shoots
    bool _isPres = false;

    void onPlayerTrg() {
        GameObject* archer = pl.get();
        if (isPassed || !archer) return;
        TweenManager& tweens = engine()->tweens();
        // A shot while the last recoil still shakes starts from where the archer stands.
        tweens.kill_target(archer, /*complete=*/true);
        tweens.shake_position(archer, kRecoilSeconds, kRecoilStrength, 10, 90, false, true)
            .owner(this);
        GameObject* target = bazi.get();
        const OnButtonLongTap* hold = target ? target->get_component<OnButtonLongTap>() : nullptr;
        _isPres = hold && hold->isPressed;
        if (_isPres) {
            if (GameObject* hit = dk.get()) hit->set_active(true);
            Correct();
            return;
        }
        if (!target) return;
        tweens.kill_target(target);
        tweens.sequence()
            .append(tweens.move_anchored_y(target, kHopY, kHopSeconds))
            .append(tweens.move_anchored_y(target, kRestY, kHopSeconds))
            .owner(this);
    }
};

void register_Level176(TypeRegistry& r) {
    register_gesture_level<Level176>(r.add<Level176>("Level176").base<LevelScript>())
        .field("bazi", &Level176::bazi)
        .field("dk", &Level176::dk)
        .field("pl", &Level176::pl)
        .field("_isPres", &Level176::_isPres)
        .handler("onPlayerTrg", &Level176::onPlayerTrg);
}

}  // namespace wz::game
