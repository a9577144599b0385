// Level 185: a bell that rings only after it has been swung fifty times.
#include <algorithm>

#include "toolkit/christmas_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/gestures/quick_drag.h"

namespace wz::game {

class Level185 : public ChristmasLevel<Level185> {
public:
    static constexpr float kPassDelay = 1.f;
    static constexpr int kSwings = 50;
    // One ring: to 10 degrees, back, to -10, a fiftieth of a second each, ten times to and fro.
    static constexpr float kRingDegrees = 10;
    static constexpr float kRingStepSeconds = 0.02f;
    static constexpr int kRingLoops = 10;
    // Until it rings, the bell leans after the finger, so a player sees the swinging count.
    static constexpr float kLeanPerPixel = 0.08f;
    static constexpr float kMaxLean = 14;

    Ref<GameObject> bell;
    int _swingNum = kSwings;

    // Every move of a finger dragging on the bell is one swing.
    void OnDrag() {
        if (isPassed) return;
        GameObject* b = bell.get();
        if (!b) return;
        if (--_swingNum > 0) {
            lean(*b);
            return;
        }
        TweenManager& tweens = engine()->tweens();
        tweens.sequence()
            .append(tweens.rotate(b, {0, 0, kRingDegrees}, kRingStepSeconds).handle())
            .append(tweens.rotate(b, {0, 0, 0}, kRingStepSeconds).handle())
            .append(tweens.rotate(b, {0, 0, -kRingDegrees}, kRingStepSeconds).handle())
            .loops(kRingLoops, LoopType::Yoyo)
            .on_complete([this] { Correct(); })
            .owner(this);
    }

private:
    void lean(GameObject& b) {
        const QuickDrag* drag = b.get_component<QuickDrag>();
        if (!drag) return;
        const float dx = drag->gesture().position.x - drag->gesture().start_position.x;
        b.rect().set_local_euler_z(std::clamp(-dx * kLeanPerPixel, -kMaxLean, kMaxLean));
    }
};

void register_Level185(TypeRegistry& r) {
    register_christmas_level(r.add<Level185>("Level185"))
        .field("bell", &Level185::bell)
        .field("_swingNum", &Level185::_swingNum)
        .handler("OnDrag", &Level185::OnDrag);
}

}  // namespace wz::game
