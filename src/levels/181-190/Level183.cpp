// Level 183: the antler's frame hangs behind a stocking; move the stocking, then fit the antler.
#include "toolkit/christmas_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level183 : public ChristmasLevel<Level183> {
public:
    static constexpr float kPassDelay = 1.f;
    // The stocking is out of the way beyond this squared distance from its hook (100 units).
    static constexpr float kSockAwaySq = 10000;
    // The antler fits when dropped within this squared distance of the frame (100 units).
    static constexpr float kFitSq = 10000;
    static constexpr float kSnapSeconds = 0.2f;

    Ref<GameObject> lujiao;
    Ref<GameObject> sock;
    Ref<GameObject> targetFrame;
    bool _isSockMoved = false;

    void start() override {
        ChristmasLevel::start();
        if (GameObject* antler = lujiao.get()) home_ = antler->rect().anchored_position();
    }

    // Judged at every drop, so hanging the stocking back over the frame covers it again.
    void onSockDragEnd() {
        if (GameObject* s = sock.get())
            _isSockMoved = s->rect().anchored_position().sqr_length() > kSockAwaySq;
    }

    void onLujiaoDragEnd() {
        if (isPassed) return;
        GameObject* antler = lujiao.get();
        GameObject* frame = targetFrame.get();
        if (!antler || !frame) return;
        const Vec2 spot = frame->rect().anchored_position();
        if ((antler->rect().anchored_position() - spot).sqr_length() >= kFitSq) return;
        TweenManager& tweens = engine()->tweens();
        // Left lying in the frame behind the stocking, the antler would look fitted when the
        // stocking is moved; so it goes back where it was until the frame is clear.
        if (!_isSockMoved) {
            tweens.move_anchored(antler, home_, kSnapSeconds).owner(this);
            return;
        }
        tweens.move_anchored(antler, spot, kSnapSeconds)
            .on_complete([this] { Correct(); })
            .owner(this);
    }

private:
    Vec2 home_;
};

void register_Level183(TypeRegistry& r) {
    register_christmas_level(r.add<Level183>("Level183"))
        .field("lujiao", &Level183::lujiao)
        .field("sock", &Level183::sock)
        .field("targetFrame", &Level183::targetFrame)
        .field("_isSockMoved", &Level183::_isSockMoved)
        .handler("onSockDragEnd", &Level183::onSockDragEnd)
        .handler("onLujiaoDragEnd", &Level183::onLujiaoDragEnd);
}

}  // namespace wz::game
