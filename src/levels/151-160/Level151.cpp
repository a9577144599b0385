// Level 151: a bucket hangs deep in the well from a rope over a pulley. Each swipe on the wheel
// turns it half round and winds a tenth of the rope in; the bucket rides on the rope's end.
#include "levels/151-160/hands_on_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level151 : public ComponentOf<Level151, HandsOnLevel> {
public:
    static constexpr float kTurnDegrees = 180.f;
    static constexpr float kRopeStep = 0.1f;  // of the rope's y scale, per swipe
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kOutY = 80.f;  // anchored; above it the bucket has left the well

    Ref<GameObject> huaLun;
    Ref<GameObject> line;
    Ref<GameObject> gou;
    Ref<GameObject> end;

    void onHuaLunSwipe() {
        if (isPassed) return;
        TweenManager& tweens = engine()->tweens();
        if (GameObject* wheel = huaLun.get())
            tweens.rotate(wheel, {0, 0, kTurnDegrees}, kTurnSeconds, RotateMode::Beyond360)
                .relative()
                .owner(this);
        if (GameObject* rope = line.get())
            tweens.scale_y(rope, rope->rect().local_scale().y - kRopeStep, kTurnSeconds)
                .owner(this);
    }

    void update(float) override {
        GameObject* hook = gou.get();
        GameObject* tip = end.get();
        if (!hook || !tip) return;
        hook->rect().set_world_position(
            {hook->rect().world_position().x, tip->rect().world_position().y});
        if (hook->rect().anchored_position().y > kOutY) Correct();
    }
};

void register_Level151(TypeRegistry& r) {
    register_hands_on_types(r);
    r.add<Level151>("Level151")
        .base<HandsOnLevel>()
        .field("huaLun", &Level151::huaLun)
        .field("line", &Level151::line)
        .field("gou", &Level151::gou)
        .field("end", &Level151::end)
        .handler("onHuaLunSwipe", &Level151::onHuaLunSwipe);
}

}  // namespace wz::game
