// Level 154: the nail lies out of reach of the bare hand. Stick the magnet to the hand and the
// nail jumps onto it; every other tool (and the hand on its own) goes back where it was.
#include "levels/151-160/hands_on_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level154 : public ComponentOf<Level154, HandsOnLevel> {
public:
    // Squared anchored distance, strict: the magnet sticks when dropped within about 109.5.
    static constexpr float kStickDistanceSq = 12000.f;
    static constexpr float kJumpSeconds = 0.3f;

    Ref<GameObject> hand;
    Ref<GameObject> mag;
    Ref<GameObject> dingZi;
    Ref<GameObject> jianDao;
    Ref<GameObject> youTong;
    Vec3 _initYtPos, _initMagPos, _initHandPos, _initJdPos;
    bool _isMaged = false;

    void onMagDragEnd() {
        if (_isMaged) return;
        GameObject* m = mag.get();
        GameObject* h = hand.get();
        if (!m || !h) return;
        const Vec2 d = m->rect().anchored_position() - h->rect().anchored_position();
        if (d.x * d.x + d.y * d.y < kStickDistanceSq) {
            h->set_parent(m, /*keep_world=*/true);
            if (Image* image = h->get_component<Image>()) image->raycast_target = false;
            _isMaged = true;
            return;
        }
        Wrong();
        SnapBack(mag, _initMagPos);
    }

    void onHandDragEnd() {
        if (_isMaged) return;
        Wrong();
        SnapBack(hand, _initHandPos);
    }

    void onYTDragEnd() { ToolDropped(youTong, _initYtPos); }
    void onJDDragEnd() { ToolDropped(jianDao, _initJdPos); }

    void update(float) override {
        if (isPassed || !_isMaged) return;
        GameObject* nail = dingZi.get();
        GameObject* h = hand.get();
        if (!nail || !h) return;
        nail->set_parent(h, /*keep_world=*/true);
        Correct();
        engine()->tweens().move_local(nail, {0, 0}, kJumpSeconds).owner(this);
    }

protected:
    // Taken again on every showing: the tools may have been moved before the level was hidden.
    void on_enable() override {
        HandsOnLevel::on_enable();
        _initYtPos = AnchoredOf(youTong);
        _initMagPos = AnchoredOf(mag);
        _initHandPos = AnchoredOf(hand);
        _initJdPos = AnchoredOf(jianDao);
    }

private:
    void ToolDropped(const Ref<GameObject>& tool, Vec3 home) {
        if (isPassed) return;
        Wrong();
        SnapBack(tool, home);
    }
};

void register_Level154(TypeRegistry& r) {
    register_hands_on_types(r);
    r.add<Level154>("Level154")
        .base<HandsOnLevel>()
        .field("hand", &Level154::hand)
        .field("mag", &Level154::mag)
        .field("dingZi", &Level154::dingZi)
        .field("jianDao", &Level154::jianDao)
        .field("youTong", &Level154::youTong)
        .field("_initYtPos", &Level154::_initYtPos)
        .field("_initMagPos", &Level154::_initMagPos)
        .field("_initHandPos", &Level154::_initHandPos)
        .field("_initJdPos", &Level154::_initJdPos)
        .field("_isMaged", &Level154::_isMaged)
        .handler("onMagDragEnd", &Level154::onMagDragEnd)
        .handler("onHandDragEnd", &Level154::onHandDragEnd)
        .handler("onYTDragEnd", &Level154::onYTDragEnd)
        .handler("onJDDragEnd", &Level154::onJDDragEnd);
}

}  // namespace wz::game
