// Level 129: the note is written on the back of the sheet; turn the phone face down to read it.
#include "core/level_script.h"
#include "toolkit/pose_level.h"

namespace wz::game {

class Level129 : public PoseLevel<Level129> {
public:
    static constexpr float kPassDelay = 1.5f;
    // Gravity out of the screen's face: -1 lying face up, +1 lying face down.
    static constexpr float kFaceDownZ = 0.7f;

    Ref<GameObject> correct;
    Ref<GameObject> paper;
    Ref<GameObject> paperBack;

    bool Holds(Vec3 a) const { return a.z > kFaceDownZ; }

    // Reached only through the pose's latch.
    void Correct() {
        if (GameObject* p = paper.get()) p->set_active(false);
        if (GameObject* p = paperBack.get()) p->set_active(true);
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }
};

void register_Level129(TypeRegistry& r) {
    r.add<Level129>("Level129")
        .base<LevelScript>()
        .field("correct", &Level129::correct)
        .field("paper", &Level129::paper)
        .field("paperBack", &Level129::paperBack)
        .handler("Correct", &Level129::Correct);
}

}  // namespace wz::game
