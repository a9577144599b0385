// Level 193: the star hangs too high for the little tree; pushed up, the tree grows to reach it.
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/gestures/quick_drag.h"
#include "toolkit/christmas_level.h"

namespace wz::game {

class Level193 : public ChristmasLevel<Level193> {
public:
    static constexpr float kPassDelay = 1.5f;
    // A drag event must climb more than this (screen pixels, y up) to count as a push upward.
    static constexpr float kPushPixels = 10;
    static constexpr float kGrownY = -106;
    static constexpr float kGrowSeconds = 0.5f;

    Ref<GameObject> t2;  // the tree's top, which slides up
    bool _isPass = false;

    void onTreeDrag(GameObject* dragged) {
        if (_isPass) return;
        const QuickDrag* drag = dragged ? dragged->get_component<QuickDrag>() : nullptr;
        if (!drag || drag->gesture().delta.y <= kPushPixels) return;
        _isPass = true;
        engine()
            ->tweens()
            .move_anchored_y(t2.get(), kGrownY, kGrowSeconds)
            .on_complete([this] { Correct(); })
            .owner(this);
    }
};

void register_Level193(TypeRegistry& r) {
    register_christmas_level(r.add<Level193>("Level193"))
        .field("t2", &Level193::t2)
        .field("_isPass", &Level193::_isPass)
        .handler("onTreeDrag", &Level193::onTreeDrag);
}

}  // namespace wz::game
