// Level 117: the ball rests on the floor beside the hole; tilt the phone to the right and it
// rolls in.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "toolkit/pose_level.h"

namespace wz::game {

class Level117 : public PoseLevel<Level117> {
public:
    static constexpr float kTiltX = 0.6f;
    // Lying flat on its face the phone reads no sideways tilt worth the name.
    static constexpr float kFaceDownZ = -0.9f;
    static constexpr float kCorrectDelay = 0.5f;
    static constexpr float kPassDelay = 1.3f;

    // Where the ball comes to rest, sunk into the hole, and how many turns it makes on the way.
    static constexpr Vec2 kInHolePos{180, -140};
    static constexpr float kRollDegrees = -360;

    Ref<GameObject> correct;
    Ref<GameObject> ball;

    bool Holds(Vec3 a) const { return a.x > kTiltX && a.z > kFaceDownZ; }

    // The ball rolls down the slope while the tick waits, so the tick finds it in the hole.
    void Caught() {
        GameObject* b = ball.get();
        if (!b) return;
        engine()->tweens().move_anchored(b, kInHolePos, kCorrectDelay).ease(Ease::InQuad).owner(this);
        engine()->tweens()
            .rotate(b, {0, 0, kRollDegrees}, kCorrectDelay, RotateMode::Beyond360)
            .ease(Ease::InQuad)
            .owner(this);
    }

    void Correct() { Succeed(correct.get(), kPassDelay); }
};

void register_Level117(TypeRegistry& r) {
    r.add<Level117>("Level117")
        .base<LevelScript>()
        .field("correct", &Level117::correct)
        .field("ball", &Level117::ball)
        .handler("Correct", &Level117::Correct);
}

}  // namespace wz::game
