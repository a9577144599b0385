// Level 224: the mosquito patrols out of reach; unscrew the cap of the smoke bomb and let the
// smoke do the rest.
#include "mosquito_level.h"

#include "platform/anim/ease.h"
#include "platform/gestures/quick_drag.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level224 : public MosquitoLevel<Level224> {
public:
    // A drag event must move further right than this (screen pixels) to turn the cap.
    static constexpr float kTurnPixels = 2.f;
    // Each turn lifts the cap this much (anchored y), over kLiftSeconds.
    static constexpr float kLiftY = 10.f;
    static constexpr float kLiftSeconds = 0.5f;
    // Once a lift leaves the cap above this (anchored y), it comes off.
    static constexpr float kOffY = -68.f;
    static constexpr float kOffSeconds = 0.3f;
    static constexpr float kCorrectDelay = 3.f;
    static constexpr float kLegPause = 1.f;
    static constexpr Vec2 kFallenAt{-179.f, -263.f};
    static constexpr float kFallSeconds = 2.f;
    static constexpr float kFallDelay = 1.f;
    static constexpr float kSmokeFadeSeconds = 2.f;

    Ref<GameObject> wenzi;
    Ref<GameObject> cap;
    Ref<GameObject> smoke;
    bool _isDead = false;

private:
    float _capGoalY = 0.f;
    bool _lifting = false;

public:

    void Init() {
        Patrol(wenzi, [this] { return _isDead; }, kLegPause);
    }

    void onCapDrag(GameObject* dragged) {
        GameObject* c = cap.get();
        if (isPassed || !c) return;
        const QuickDrag* drag = dragged ? dragged->get_component<QuickDrag>() : nullptr;
        if (!drag || drag->gesture().delta.x <= kTurnPixels) return;
        // Turns that come faster than a lift takes add up: each raises the goal, and the cap
        // heads for the latest one, so every turn counts its full 10.
        if (!_lifting) _capGoalY = c->rect().anchored_position().y;
        _capGoalY += kLiftY;
        _lifting = true;
        TweenManager& tweens = engine()->tweens();
        tweens.kill_target(c);
        tweens.move_anchored_y(c, _capGoalY, kLiftSeconds).owner(this).on_complete([this] {
            _lifting = false;
            Lifted();
        });
    }

private:
    // Once the cap is off, nothing may take it off again, or the smoke would start its fade over.
    void Lifted() {
        GameObject* c = cap.get();
        if (!c || isPassed || c->rect().anchored_position().y <= kOffY) return;
        showCorrect(kCorrectDelay);
        TweenManager& tweens = engine()->tweens();
        tweens.kill_target(c);
        tweens.move_anchored_y(c, 0.f, kOffSeconds).owner(this).on_complete([this] {
            Show(cap, false);
            Show(smoke, true);
            _isDead = true;
            TweenManager& tw = engine()->tweens();
            if (GameObject* w = wenzi.get()) {
                tw.kill_target(w);
                tw.move_anchored(w, kFallenAt, kFallSeconds).delay(kFallDelay).owner(this);
            }
            if (GameObject* s = smoke.get())
                if (Image* image = s->get_component<Image>())
                    tw.fade(image, 0.f, kSmokeFadeSeconds).ease(Ease::Linear).owner(this);
        });
    }
};

void register_Level224(TypeRegistry& r) {
    register_mosquito_level<Level224>(r.add<Level224>("Level224").base<LevelScript>())
        .field("wenzi", &Level224::wenzi)
        .field("cap", &Level224::cap)
        .field("smoke", &Level224::smoke)
        .field("_isDead", &Level224::_isDead)
        .handler("onCapDrag", &Level224::onCapDrag);
}

}  // namespace wz::game
