// Level 186: the tree's one dark bulb; carry the shining one to it and the whole tree lights up.
#include "toolkit/christmas_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/gestures/quick_drag.h"

namespace wz::game {

class Level186 : public ChristmasLevel<Level186> {
public:
    static constexpr float kPassDelay = 1.5f;
    // The lamp is on the tree the moment its anchored position lies strictly inside this box;
    // it then settles into the socket.
    static constexpr float kBoxLeft = -250;
    static constexpr float kBoxRight = -130;
    static constexpr float kBoxBottom = -490;
    static constexpr float kBoxTop = -370;
    static constexpr Vec2 kSocket{-190.7f, -434.6f};
    static constexpr float kSettleSeconds = 0.5f;

    Ref<GameObject> liangDeng;
    Ref<GameObject> mieDeng;
    Ref<GameObject> mieShu;

    void update(float) override {
        if (isPassed) return;
        GameObject* lamp = liangDeng.get();
        if (!lamp) return;
        const Vec2 at = lamp->rect().anchored_position();
        if (!(at.x > kBoxLeft && at.x < kBoxRight && at.y > kBoxBottom && at.y < kBoxTop)) return;
        Correct();
        // The finger lets go: the lamp is the tree's now.
        if (QuickDrag* drag = lamp->get_component<QuickDrag>()) drag->set_enabled(false);
        engine()
            ->tweens()
            .move_anchored(lamp, kSocket, kSettleSeconds)
            .on_complete([this] {
                if (GameObject* t = mieShu.get()) t->set_active(false);
                if (GameObject* d = mieDeng.get()) d->set_active(false);
            })
            .owner(this);
    }
};

void register_Level186(TypeRegistry& r) {
    register_christmas_level(r.add<Level186>("Level186"))
        .field("liangDeng", &Level186::liangDeng)
        .field("mieDeng", &Level186::mieDeng)
        .field("mieShu", &Level186::mieShu);
}

}  // namespace wz::game
