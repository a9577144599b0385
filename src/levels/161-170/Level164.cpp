// Level 164: the kick always goes wide; move the goal to where the ball flies.
#include "right_move_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

// Sends the ball to outArea on each kick and wins if the net is near it, either when the ball
// lands or when the net is dropped. The kick starts two independent tweens, the ball's flight and
// the foot's swing, and the swing's end sets _isKicked, which both win tests require. A ball that
// lands uncaught slides back to the anchored position recorded in start.
class Level164 : public RightMoveLevel<Level164> {
public:
    static constexpr bool kLatched = true;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kSwingSeconds = 0.1f;
    static constexpr float kSwingZ = -20;
    static constexpr float kBackSeconds = 0.1f;
    // The goal catches the ball strictly within this many scene units.
    static constexpr float kCatchDistance = 100;
    // The goal sits above the pitch and the ball among the room's children.
    static constexpr int kNetIndex = 3;

    Ref<GameObject> ball, outArea, foot, net;
    bool _isKicked = false;
    Vec2 _ballInitPos{};

    void start() override {
        RightMoveLevel::start();
        if (GameObject* b = ball.get()) _ballInitPos = b->rect().anchored_position();
    }

    void onFootKick() {
        if (isPassed) return;
        GameObject* b = ball.get();
        GameObject* target = outArea.get();
        if (!b || !target) return;
        TweenManager& tweens = engine()->tweens();
        tweens.move_world(b, target->rect().world_position(), kFlightSeconds)
            .owner(this)
            .on_complete([this] { Landed(); });
        // The swing ends after 0.1 s and the flight after 0.5 s, so _isKicked is already true when
        // Landed runs. Without a foot the flag is never set and no kick can win.
        if (GameObject* f = foot.get()) {
            tweens.rotate(f, {0, 0, kSwingZ}, kSwingSeconds).owner(this).on_complete([this] {
                // The foot is looked up again because this runs when the swing ends, not during
                // the call that started it.
                if (GameObject* f = foot.get())
                    engine()->tweens().rotate(f, {0, 0, 0}, kSwingSeconds).owner(this);
                _isKicked = true;
            });
        }
    }

    void OnDragEnd() {
        if (isPassed) return;
        if (GameObject* n = net.get()) n->set_sibling_index(kNetIndex);
        // The ball is measured where it is at this moment, so a net dropped near it in mid-flight
        // wins without waiting for the landing.
        if (_isKicked && NetHoldsBall()) Correct();
    }

private:
    bool NetHoldsBall() const {
        GameObject* n = net.get();
        GameObject* b = ball.get();
        if (!n || !b) return false;
        const Vec2 d = n->rect().world_position() - b->rect().world_position();
        // Compares squares to avoid a root: an offset of (60, 79) gives 9841, below 10000, and is
        // caught, while (60, 80) gives exactly 10000 and is not.
        return d.x * d.x + d.y * d.y < kCatchDistance * kCatchDistance;
    }

    void Landed() {
        if (_isKicked && NetHoldsBall()) {
            Correct();
            return;
        }
        // The flight used world positions, but the way back uses the anchored one, matching how
        // start recorded it.
        if (GameObject* b = ball.get())
            engine()->tweens().move_anchored(b, _ballInitPos, kBackSeconds).owner(this);
    }
};

void register_Level164(TypeRegistry& r) {
    auto type = r.add<Level164>("Level164");
    register_right_move_level<Level164>(type.base<LevelScript>())
        .field("ball", &Level164::ball)
        .field("outArea", &Level164::outArea)
        .field("foot", &Level164::foot)
        .field("net", &Level164::net)
        .field("_isKicked", &Level164::_isKicked)
        .handler("onFootKick", &Level164::onFootKick)
        .handler("OnDragEnd", &Level164::OnDragEnd);
}

}  // namespace wz::game
