// Level 85: the picture is upside down; turn the phone upside down instead.
#include "core/level_script.h"
#include "toolkit/pose_level.h"

namespace wz::game {

class Level85 : public PoseLevel<Level85> {
public:
    // Upside down: gravity runs up the screen (y towards +1), the face not turned to the floor.
    static constexpr float kUpsideDownY = 0.7f;
    static constexpr float kNotFaceDownZ = -0.8f;
    static constexpr float kCorrectDelay = 0.5f;
    static constexpr float kPassDelay = 1.3f;

    Ref<GameObject> correct;

    bool Holds(Vec3 a) const { return a.z > kNotFaceDownZ && a.y > kUpsideDownY; }

    // Reached only through the pose's latch.
    void Correct() { Succeed(correct.get(), kPassDelay); }
};

void register_Level85(TypeRegistry& r) {
    r.add<Level85>("Level85")
        .base<LevelScript>()
        .field("correct", &Level85::correct)
        .handler("Correct", &Level85::Correct);
}

}  // namespace wz::game
