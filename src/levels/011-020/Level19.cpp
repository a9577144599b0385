// Level 19: the whole picture stands on its head; turn the phone over to put it right.
#include "core/level_script.h"
#include "toolkit/pose_level.h"

namespace wz::game {

class Level19 : public PoseLevel<Level19> {
public:
    static constexpr float kCorrectDelay = 1.f;
    static constexpr float kPassDelay = 0.8f;
    // Upside down means gravity pulls towards the top of the screen, with the phone held
    // more or less upright: lying flat on its back (z near -1) does not count.
    static constexpr float kUpsideDownY = 0.6f;
    static constexpr float kFlatZ = -0.8f;
    static constexpr float kFaceDownZ = 0.3f;

    Ref<GameObject> correct;

    bool Holds(Vec3 g) const { return g.y > kUpsideDownY && g.z > kFlatZ && g.z < kFaceDownZ; }

    // Reached only through the pose's latch.
    void Correct() { Succeed(correct.get(), kPassDelay); }
    // A wrong move is always answered, even after the pass.
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }
};

void register_Level19(TypeRegistry& r) {
    r.add<Level19>("Level19")
        .base<LevelScript>()
        .field("correct", &Level19::correct)
        .handler("Correct", &Level19::Correct)
        .handler("Wrong", &Level19::Wrong);
}

}  // namespace wz::game
