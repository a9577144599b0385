// Level 177: the arrow points away from the gem; pull it round towards the gem.
#include "gesture_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level177 : public GestureLevel<Level177> {
public:
    // A drag event must move further than this (screen pixels) down or to the right.
    static constexpr float kPullPixels = 2.f;
    static constexpr float kTurnSeconds = 0.5f;

    Ref<GameObject> dir;  // the arrow

    void onDirDrag(GameObject* dragged) {
        GameObject* arrow = dir.get();
        if (isPassed || !arrow || _turning) return;
        const Vec2 d = drag_delta(dragged);
        if (d.y >= -kPullPixels && d.x <= kPullPixels) return;
        // One turn is enough: further drag events while it turns would start it over.
        _turning = true;
        engine()->tweens().rotate(arrow, {0, 0, -180}, kTurnSeconds).owner(this).on_complete([this] {
            Correct();
        });
    }

private:
    bool _turning = false;
};

void register_Level177(TypeRegistry& r) {
    register_gesture_level<Level177>(r.add<Level177>("Level177").base<LevelScript>())
        .field("dir", &Level177::dir)
        .handler("onDirDrag", &Level177::onDirDrag);
}

}  // namespace wz::game
