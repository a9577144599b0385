// Level 248: a forbidden sign is stuck over the stocking; pulled off, it is gone for good, and
// only then does a present dropped high enough go in.
#include "levels/241-250/gift_level.h"

namespace wz::game {

class Level248 : public GiftLevel<Level248> {
public:
    // The sign comes off once pulled further than this squared distance (about 55 units).
    static constexpr float kPulledOffSq = 3000;
    // With the sign gone, a present dropped above this anchored y reaches the stocking.
    static constexpr float kHighEnoughY = -200;
    static constexpr Vec2 kStocking{0, 0};
    static constexpr float kDeliverSeconds = 0.2f;
    // Where a present that did not go in always goes back to.
    static constexpr Vec2 kGiftHome{-59, -442};

    Ref<GameObject> fobid;
    Ref<GameObject> gift;
    bool _isForbid = false;

    void start() override {
        GiftLevel::start();
        _initFobidPos = AnchoredOf(fobid);
    }

    void onFobidDrag() { PullSign(/*let_go=*/false); }
    void onFobidDragEnd() { PullSign(/*let_go=*/true); }

    void onGiftDragEnd() {
        GameObject* g = gift.get();
        if (!g) return;
        if (!_isForbid || g->rect().anchored_position().y <= kHighEnoughY) {
            SnapBack(gift, kGiftHome);
            return;
        }
        Arrive(engine()->tweens().move_anchored(g, kStocking, kDeliverSeconds), gift);
    }

private:
    // Far enough from its place the sign is gone; let go short of that, it goes back.
    void PullSign(bool let_go) {
        GameObject* sign = fobid.get();
        if (_isForbid || !sign) return;
        if (SquaredDistance(fobid, _initFobidPos) > kPulledOffSq) {
            sign->set_active(false);
            _isForbid = true;
        } else if (let_go) {
            SnapBack(fobid, _initFobidPos);
        }
    }

    Vec2 _initFobidPos;
};

void register_Level248(TypeRegistry& r) {
    register_gift_level(r.add<Level248>("Level248"))
        .field("fobid", &Level248::fobid)
        .field("gift", &Level248::gift)
        .field("_isForbid", &Level248::_isForbid)
        .handler("onFobidDrag", &Level248::onFobidDrag)
        .handler("onFobidDragEnd", &Level248::onFobidDragEnd)
        .handler("onGiftDragEnd", &Level248::onGiftDragEnd);
}

}  // namespace wz::game
