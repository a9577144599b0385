// Level 178: the screw sticks out of the plank; turn it in by swiping its head to the left.
#include <algorithm>

#include "gesture_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level178 : public GestureLevel<Level178> {
public:
    // A drag event must move further than this (screen pixels) to the left.
    static constexpr float kTurnPixels = 2.f;
    static constexpr float kStepDown = 5.f;
    static constexpr float kStepSeconds = 0.3f;
    // The screw is in once its anchored y is this or lower.
    static constexpr float kHomeY = -25.f;
    // Where its head sits flush with the plank: turned further, it goes no deeper.
    static constexpr float kFlushY = -30.f;

    Ref<GameObject> lsd;  // the screw

    void onLsdDrag(GameObject* dragged) {
        GameObject* screw = lsd.get();
        if (isPassed || !screw) return;
        if (drag_delta(dragged).x >= -kTurnPixels) return;
        const float y = screw->rect().anchored_position().y;
        // Each turn takes the screw a step further than the last one was heading, so quick
        // turns add up instead of racing each other.
        TweenManager& tweens = engine()->tweens();
        if (!tweens.is_active(_sinking)) _goalY = y;
        _goalY = std::max(_goalY - kStepDown, kFlushY);
        tweens.kill(_sinking);
        _sinking = tweens.move_anchored_y(screw, _goalY, kStepSeconds).owner(this);
        if (y <= kHomeY) Correct();
    }

private:
    TweenHandle _sinking;
    float _goalY = 0;
};

void register_Level178(TypeRegistry& r) {
    register_gesture_level<Level178>(r.add<Level178>("Level178").base<LevelScript>())
        .field("lsd", &Level178::lsd)
        .handler("onLsdDrag", &Level178::onLsdDrag);
}

}  // namespace wz::game
