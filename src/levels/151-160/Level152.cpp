// Level 152: the claw machine's claw hangs above the teddy; pinching lowers it onto the prize.
#include "levels/151-160/hands_on_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level152 : public ComponentOf<Level152, HandsOnLevel> {
public:
    static constexpr float kGrabY = -98.f;  // anchored: the claw closes round the teddy here
    static constexpr float kLowerSeconds = 1.f;

    Ref<GameObject> jianQiao;

    // Every pinch event starts the descent again; the first to arrive wins.
    void onPinch() {
        GameObject* claw = jianQiao.get();
        if (!claw) return;
        engine()->tweens()
            .move_anchored_y(claw, kGrabY, kLowerSeconds)
            .owner(this)
            .on_complete([this] { Correct(); });
    }

protected:
    bool CorrectToFront() const override { return true; }
};

void register_Level152(TypeRegistry& r) {
    register_hands_on_types(r);
    r.add<Level152>("Level152")
        .base<HandsOnLevel>()
        .field("jianQiao", &Level152::jianQiao)
        .handler("onPinch", &Level152::onPinch);
}

}  // namespace wz::game
