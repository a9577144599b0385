// Level 181: Santa's present is nowhere under the tree; it pops out of the stocking when tapped.
#include "toolkit/christmas_level.h"
#include "platform/anim/ease.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level181 : public ChristmasLevel<Level181> {
public:
    static constexpr float kPassDelay = 1.f;
    // How high the present springs out of the stocking, and how fast.
    static constexpr float kGiftUpY = 140;
    static constexpr float kGiftUpSeconds = 0.5f;

    Ref<GameObject> gift;

    void onSockClk() {
        if (isPassed) return;
        GameObject* g = gift.get();
        if (!g) return;
        g->set_active(true);
        engine()
            ->tweens()
            .move_anchored_y(g, kGiftUpY, kGiftUpSeconds)
            .ease(Ease::OutElastic)
            .on_complete([this] { Correct(); })
            .owner(this);
    }
};

void register_Level181(TypeRegistry& r) {
    register_christmas_level(r.add<Level181>("Level181"))
        .field("gift", &Level181::gift)
        .handler("onSockClk", &Level181::onSockClk);
}

}  // namespace wz::game
