// Level 117: the ball rests on the floor beside the hole; tilt the phone to the right and it
// rolls in.
#include "core/level_script.h"
#include "toolkit/pose_level.h"

namespace wz::game {

class Level117 : public PoseLevel<Level117> {
public:
    static constexpr float kTiltX = 0.6f;
    // Lying flat on its face the phone reads no sideways tilt worth the name.
    static constexpr float kFaceDownZ = -0.9f;
    static constexpr float kCorrectDelay = 0.5f;
    static constexpr float kPassDelay = 1.3f;

    Ref<GameObject> correct;

    bool Holds(Vec3 a) const { return a.x > kTiltX && a.z > kFaceDownZ; }

    void Correct() { Succeed(correct.get(), kPassDelay); }
};

void register_Level117(TypeRegistry& r) {
    r.add<Level117>("Level117")
        .base<LevelScript>()
        .field("correct", &Level117::correct)
        .handler("Correct", &Level117::Correct);
}

}  // namespace wz::game
