// Level 250: the stocking lies at the bottom of the sea. Let the hook down to it, wind the reel
// to bring it up, and the present can go in.
#include "levels/241-250/gift_level.h"
#include "platform/base/log.h"
#include "platform/gestures/quick_drag.h"

#include <cmath>
#include <cstdio>

namespace wz::game {

class Level250 : public GiftLevel<Level250> {
public:
    // Each drag event turns the reel this much: forward when the finger went up or stayed.
    static constexpr float kTurnDegrees = 20;
    // The hook catches the stocking once let down below this anchored y.
    static constexpr float kCatchY = -316;
    static constexpr Vec3 kCaughtAngles{0, 0, 90};
    // Each event on the reel winds the hook up by this many units a second of frame time.
    static constexpr float kWindSpeed = 100;
    // Wound above this anchored y, the hook is up and settles at kUpY.
    static constexpr float kWoundY = -150;
    static constexpr float kUpY = -100;
    static constexpr float kSettleSeconds = 0.2f;
    // With the stocking up, a present dropped below this anchored y goes into it.
    static constexpr float kDropBelowY = 100;
    static constexpr float kDeliverSeconds = 0.2f;

    Ref<GameObject> yugou;
    Ref<GameObject> line;
    Ref<GameObject> hualun;
    Ref<GameObject> subrm;
    Ref<GameObject> gift;
    float _initDis = 0;
    bool _isShanggou = false;
    bool _isCanGift = false;

    void start() override {
        GiftLevel::start();
        if (yugou && line)
            _initDis = yugou->rect().anchored_position().y - line->rect().anchored_position().y;
        _initGiftPos = AnchoredOf(gift);
    }

    // The line hangs from its top to the hook, however the hook got where it is.
    void update(float) override { ScaleLine(); }

    void onYugouDrag(GameObject* dragged) {
        GameObject* hook = yugou.get();
        if (_isShanggou || !hook) return;
        const QuickDrag* drag = (dragged ? dragged : hook)->get_component<QuickDrag>();
        if (!drag) return;
        const DragGesture& g = drag->gesture();
        Turn(g.delta.y >= 0 ? kTurnDegrees : -kTurnDegrees);
        hook->rect().set_world_position({hook->rect().world_position().x, g.position.y});
        ScaleLine();
        if (hook->rect().anchored_position().y >= kCatchY) return;
        _isShanggou = true;
        // From here the reel alone moves the hook: the finger lets go of it, so nothing that
        // watches the drag (the bottom band's snap home) can pull the catch back up either.
        if (QuickDrag* d = hook->get_component<QuickDrag>()) d->set_enabled(false);
        if (GameObject* s = subrm.get()) {
            s->rect().set_local_euler(kCaughtAngles);
            s->set_parent(hook, /*keep_world=*/true);
        }
    }

    void onHuaLunSwipe() {
        GameObject* hook = yugou.get();
        if (_isCanGift || !_isShanggou || !hook) return;
        Turn(kTurnDegrees);
        Vec2 at = hook->rect().world_position();
        at.y += kWindSpeed * engine()->clock().delta_time();
        hook->rect().set_world_position(at);
        ScaleLine();
        const float y = hook->rect().anchored_position().y;
        if (y <= kWoundY) return;
        _isCanGift = true;
        char text[64];
        std::snprintf(text, sizeof text, "stocking wound up, hook at y %.2f", y);
        Log::info(text);
        engine()->tweens().move_anchored_y(hook, kUpY, kSettleSeconds).owner(this);
    }

    void onGiftDragEnd() {
        GameObject* g = gift.get();
        if (!g) return;
        if (_isCanGift) {
            if (isPassed) return;
            GameObject* s = subrm.get();
            if (s && g->rect().anchored_position().y < kDropBelowY) {
                // Into the stocking where it hangs on the screen.
                const Vec2 into = s->rect().world_position();
                Arrive(engine()->tweens().move_world(g, into, kDeliverSeconds), gift);
                return;
            }
        }
        SnapBack(gift, _initGiftPos);
    }

private:
    void Turn(float degrees) {
        if (GameObject* reel = hualun.get()) {
            Vec3 e = reel->rect().local_euler();
            e.z += degrees;
            reel->rect().set_local_euler(e);
        }
    }

    void ScaleLine() {
        GameObject* l = line.get();
        GameObject* hook = yugou.get();
        if (!l || !hook || std::fabs(_initDis) < 1e-3f) return;
        Vec3 s = l->rect().local_scale();
        s.y = (hook->rect().anchored_position().y - l->rect().anchored_position().y) / _initDis;
        l->rect().set_local_scale(s);
    }

    Vec2 _initGiftPos;
};

void register_Level250(TypeRegistry& r) {
    register_gift_level(r.add<Level250>("Level250"))
        .field("yugou", &Level250::yugou)
        .field("line", &Level250::line)
        .field("hualun", &Level250::hualun)
        .field("subrm", &Level250::subrm)
        .field("gift", &Level250::gift)
        .field("_initDis", &Level250::_initDis)
        .field("_isShanggou", &Level250::_isShanggou)
        .field("_isCanGift", &Level250::_isCanGift)
        .handler("onYugouDrag", &Level250::onYugouDrag)
        .handler("onHuaLunSwipe", &Level250::onHuaLunSwipe)
        .handler("onGiftDragEnd", &Level250::onGiftDragEnd);
}

}  // namespace wz::game
