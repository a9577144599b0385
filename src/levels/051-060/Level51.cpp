// Level 51: the mosquito is too quick to slap in the air. Hold still on the arm, let it land
// and bite, and slap it then.
#include <algorithm>

#include "core/level_script.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "toolkit/reset_anim_trigger.h"

namespace wz::game {

// Times how long a finger rests on the arm and, once that is long enough, sends the mosquito off
// on its landing flight. update() runs the clock and calls FlyToFinger(); the end of that flight
// sets isEating, and from then on Check() passes the level instead of driving the mosquito away.
// Lifting the finger on the arm clears this state, so the slap has to come while the hold lasts.
// The side stored in direction later picks both the blood animation and the dead sprite.
class Level51 : public ComponentOf<Level51, LevelScript> {
public:
    enum class Direction { Left = 0, Right = 1 };

    static constexpr float kPassDelay = 1.3f;
    static constexpr float kFlightSeconds = 2.f;
    static constexpr float kFleeSeconds = 0.5f;
    // The mosquito lands this far above the finger, a little to the side it came from.
    static constexpr float kLandAbove = 200.f;
    static constexpr float kLandAside = 50.f;
    // Closer to the finger than this sideways, it comes straight down where it is.
    static constexpr float kStraightBand = 30.f;
    // Where a slap that misses may chase it, about the middle of the scene.
    static constexpr float kFleeMaxX = 200.f;
    static constexpr float kFleeMaxY = 250.f;

    Ref<GameObject> correct;
    Ref<GameObject> mosquito;
    Ref<GameObject> holdArea;  // the arm
    Sprite dieLeft;
    Sprite dieRight;
    bool isEating = false;
    Vec2 targetPos;
    float waittingTime = 2.f;  // seconds held still before the mosquito dares to come
    float range = 400.f;
    // Seconds held on the arm so far. Sliding off the arm pauses the count; a lift on the arm sets
    // it back to 0.
    float timer = 0;
    bool isMoved = false;
    bool isPressing = false;
    int direction = int(Direction::Left);

    void awake() override {
        if (GameObject* m = mosquito.get()) anim_ = m->get_component<Animator>();
    }

    void start() override { StartContract(); }

    void update(float dt) override {
        const Input& in = engine()->input();
        GameObject* arm = holdArea.get();
        const Vec2 finger = in.primary_position();
        // Off the arm nothing counts, not even letting go.
        if (!arm || !arm->rect().contains_screen_point(finger)) return;
        if (in.primary_held()) {
            isPressing = true;
            timer += dt;
            // With a wait of 2 seconds and a flight of 2 more, a slap starts to count about 4
            // seconds into the hold. isMoved stays set until the lift, so later frames don't
            // launch the flight again.
            if (timer >= waittingTime && !isMoved) FlyToFinger(finger);
        }
        if (in.primary_up()) {
            timer = 0;
            isEating = isMoved = isPressing = false;
            if (Animator* a = anim_.get()) {
                a->set_bool(kBloodLeft, false);
                a->set_bool(kBloodRight, false);
            }
            // A flight left running would still reach its end and set isEating with no finger on
            // the arm.
            engine()->tweens().kill(moveTween_);
        }
        // Comes after the release block, which clears both flags, so the frame of the lift can't
        // raise the blood animation again.
        if (isPressing && isEating)
            if (Animator* a = anim_.get())
                a->set_bool(direction == int(Direction::Right) ? kBloodRight : kBloodLeft, true);
    }

    // The slap.
    void Check() {
        if (isEating) {
            Correct();
            return;
        }
        Log::info("飞走了");
        GameObject* m = mosquito.get();
        if (!m) return;
        Random& random = engine()->services().random;
        Vec2 to = m->rect().anchored_position();
        to.x += random.range(-range, range);
        to.y += random.range(-range, range);
        // The jump is clamped around the anchor, not around the mosquito: from x = 150 a jump of
        // 300 gives 450, which is cut to 200.
        to.x = std::clamp(to.x, -kFleeMaxX, kFleeMaxX);
        to.y = std::clamp(to.y, -kFleeMaxY, kFleeMaxY);
        // This tween is not kept in moveTween_, so lifting the finger does not cut the escape
        // short.
        engine()->tweens().move_anchored(m, to, kFleeSeconds).owner(this);
        if (Animator* a = anim_.get())
            a->set_trigger(random.value() > 0.5f ? kFlyLeftTrigger : kFlyRightTrigger);
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        // The animator goes off before the sprite is swapped, so that it can't animate over the
        // dead mosquito.
        if (Animator* a = anim_.get()) a->set_enabled(false);
        if (GameObject* m = mosquito.get())
            if (Image* image = m->get_component<Image>())
                image->sprite = direction == int(Direction::Right) ? dieRight : dieLeft;
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }

private:
    static constexpr const char* kBloodLeft = "bloodLeft";
    static constexpr const char* kBloodRight = "bloodRight";

    // Picks the landing side from where the mosquito is now. With the finger at x = 300 and the
    // mosquito at 100, the difference of -200 is below -30, so it lands on the left at x = 250,
    // 200 above the finger. The target is fixed at take-off: a finger that moves afterwards is not
    // followed.
    void FlyToFinger(Vec2 finger) {
        GameObject* m = mosquito.get();
        if (!m) return;
        isMoved = true;
        const Vec2 at = m->rect().world_position();
        Animator* a = anim_.get();
        if (at.x - finger.x < -kStraightBand) {
            Log::info("向左飞");
            targetPos = {finger.x - kLandAside, finger.y + kLandAbove};
            if (a) a->set_trigger(kFlyLeftTrigger);
            direction = int(Direction::Left);
        } else if (at.x - finger.x > kStraightBand) {
            Log::info("向右飞");
            targetPos = {finger.x + kLandAside, finger.y + kLandAbove};
            if (a) a->set_trigger(kFlyRightTrigger);
            direction = int(Direction::Right);
        } else {
            targetPos = at + Vec2{kLandAside, kLandAbove};
        }
        moveTween_ = engine()->tweens()
                         .move_world(m, targetPos, kFlightSeconds)
                         .owner(this)
                         .on_complete([this] { isEating = true; });
    }

    Ref<Animator> anim_;
    TweenHandle moveTween_;
};

void register_Level51(TypeRegistry& r) {
    r.add<Level51>("Level51")
        .base<LevelScript>()
        .field("correct", &Level51::correct)
        .field("mosquito", &Level51::mosquito)
        .field("holdArea", &Level51::holdArea)
        .field("dieLeft", &Level51::dieLeft)
        .field("dieRight", &Level51::dieRight)
        .field("isEating", &Level51::isEating)
        .field("targetPos", &Level51::targetPos)
        .field("waittingTime", &Level51::waittingTime)
        .field("range", &Level51::range)
        .field("timer", &Level51::timer)
        .field("isMoved", &Level51::isMoved)
        .field("isPressing", &Level51::isPressing)
        .field("direction", &Level51::direction)
        .handler("Check", &Level51::Check)
        .handler("Correct", &Level51::Correct);
}

}  // namespace wz::game
