// Level 245: the no-entry sign bars the way to the house; pulled away, it takes the fence with
// it and the present can be delivered.
#include "levels/241-250/gift_level.h"

namespace wz::game {

class Level245 : public GiftLevel<Level245> {
public:
    // The sign counts as pulled away once moved more than this squared distance from its post.
    static constexpr Vec2 kSignPost{226, -142};
    static constexpr float kPulledSq = 300;
    static constexpr float kOffScreenX = 800;
    static constexpr float kLeaveSeconds = 0.5f;
    // With the way open, a present dropped above this anchored y reaches the house.
    static constexpr float kPastFenceY = -65;
    static constexpr float kDeliverSeconds = 0.2f;

    Ref<GameObject> zhalan;
    Ref<GameObject> jinzhi;
    Ref<GameObject> gift;
    Ref<GameObject> fang;
    bool _isJinzhi = false;

    void start() override {
        GiftLevel::start();
        _initGiftPos = AnchoredOf(gift);
    }

    void onJinzhiDrag() {
        GameObject* sign = jinzhi.get();
        if (_isJinzhi || !sign) return;
        if (SquaredDistance(jinzhi, kSignPost) <= kPulledSq) return;
        _isJinzhi = true;
        Vec2 away = sign->rect().anchored_position();
        away.x = kOffScreenX;
        engine()
            ->tweens()
            .move_anchored(sign, away, kLeaveSeconds)
            .on_complete([this] {
                if (GameObject* fence = zhalan.get()) fence->set_active(false);
            })
            .owner(this);
    }

    void onGiftDragEnd() {
        GameObject* g = gift.get();
        if (!g || isPassed) return;
        if (!_isJinzhi || g->rect().anchored_position().y <= kPastFenceY || !fang) {
            SnapBack(gift, _initGiftPos);
            return;
        }
        Arrive(engine()->tweens().move_anchored(g, AnchoredOf(fang), kDeliverSeconds), gift);
    }

private:
    Vec2 _initGiftPos;
};

void register_Level245(TypeRegistry& r) {
    register_gift_level(r.add<Level245>("Level245"))
        .field("zhalan", &Level245::zhalan)
        .field("jinzhi", &Level245::jinzhi)
        .field("gift", &Level245::gift)
        .field("fang", &Level245::fang)
        .field("_isJinzhi", &Level245::_isJinzhi)
        .handler("onJinzhiDrag", &Level245::onJinzhiDrag)
        .handler("onGiftDragEnd", &Level245::onGiftDragEnd);
}

}  // namespace wz::game
