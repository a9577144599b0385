// Level 168: the ball is flat and goes nowhere when kicked; pump it up by working it with a
// finger, then kick.
#include <algorithm>

#include "right_move_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/ui/image.h"

namespace wz::game {

// Counts drag events down to zero while the ball is stretched from flat to full height, then swaps
// its image for bigBall. A kick flies the ball to outArea whether it is pumped or not, and the
// count on landing decides between sending it back and winning the level. on_enable records the
// place it goes back to, and start keeps the full count that the stretching is measured against.
class Level168 : public RightMoveLevel<Level168> {
public:
    static constexpr bool kLatched = true;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kSwingSeconds = 0.1f;
    static constexpr float kSwingZ = -20;
    // A flat ball is squashed to this share of its height and rounds out with every pump.
    static constexpr float kFlatHeight = 0.45f;

    Ref<GameObject> foot, ball, bigBall, outArea;
    int _dragNum = 150;
    Vec2 _ballInitPos{};

    void start() override {
        RightMoveLevel::start();
        // Kept apart because _dragNum itself counts down. The floor of one keeps ShowPumping from
        // dividing by zero when the registered count is zero or less.
        pumpsNeeded_ = std::max(_dragNum, 1);
        ShowPumping();
    }

    void OnDrag() {
        GameObject* big = bigBall.get();
        // Once bigBall is showing, pumping is over and the count stays where it is.
        if (big && big->active_self()) return;
        --_dragNum;
        ShowPumping();
        if (_dragNum > 0) return;
        // Only the image goes off: the ball object is still the one onFootKick sends flying.
        if (Image* image = BallImage()) image->set_enabled(false);
        if (big) big->set_active(true);
    }

    void onBallDragEnd() { Home(); }

    void onFootKick() {
        if (isPassed) return;
        GameObject* b = ball.get();
        GameObject* target = outArea.get();
        if (!b || !target) return;
        TweenManager& tweens = engine()->tweens();
        tweens.move_world(b, target->rect().world_position(), kFlightSeconds)
            .owner(this)
            .on_complete([this] { Landed(); });
        if (GameObject* f = foot.get()) {
            tweens.rotate(f, {0, 0, kSwingZ}, kSwingSeconds).owner(this).on_complete([this] {
                if (GameObject* f = foot.get())
                    engine()->tweens().rotate(f, {0, 0, 0}, kSwingSeconds).owner(this);
            });
        }
    }

protected:
    void on_enable() override {
        RightMoveLevel::on_enable();
        // Taken in world space to match the move in onFootKick, and taken anew on each enable.
        if (GameObject* b = ball.get()) _ballInitPos = b->rect().world_position();
    }

private:
    Image* BallImage() const {
        GameObject* b = ball.get();
        return b ? b->get_component<Image>() : nullptr;
    }
    void Home() {
        if (GameObject* b = ball.get()) b->rect().set_world_position(_ballInitPos);
    }
    // The flat ball rounds out as it is pumped; the pumped look takes over at the end.
    void ShowPumping() {
        GameObject* b = ball.get();
        if (!b) return;
        // With 150 needed and 75 left, done is 0.5 and the height 0.45 + 0.55 * 0.5 = 0.725.
        const float done = std::clamp(1 - float(_dragNum) / float(pumpsNeeded_), 0.f, 1.f);
        const float height = _dragNum > 0 ? kFlatHeight + (1 - kFlatHeight) * done : 1.f;
        Vec3 s = b->rect().local_scale();
        b->rect().set_local_scale({s.x, height, s.z});
    }
    void Landed() {
        // The count is read on landing, not at the kick, so a pump made during the flight still
        // counts.
        if (_dragNum > 0) {
            Home();
            return;
        }
        if (GameObject* big = bigBall.get())
            if (Image* image = big->get_component<Image>()) image->set_enabled(false);
        if (GameObject* goal = outArea.get()) goal->set_active(true);
        Correct();
    }

    int pumpsNeeded_ = 150;
};

void register_Level168(TypeRegistry& r) {
    auto type = r.add<Level168>("Level168");
    register_right_move_level<Level168>(type.base<LevelScript>())
        .field("foot", &Level168::foot)
        .field("ball", &Level168::ball)
        .field("bigBall", &Level168::bigBall)
        .field("outArea", &Level168::outArea)
        .field("_dragNum", &Level168::_dragNum)
        .handler("OnDrag", &Level168::OnDrag)
        .handler("onBallDragEnd", &Level168::onBallDragEnd)
        .handler("onFootKick", &Level168::onFootKick);
}

}  // namespace wz::game
