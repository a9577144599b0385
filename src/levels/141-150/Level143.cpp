// Level 143: the sun burns on the screen; lay the phone face down and its face is in the shade.
#include "core/level_script.h"
#include "toolkit/pose_level.h"

namespace wz::game {

class Level143 : public PoseLevel<Level143> {
public:
    static constexpr float kPassDelay = 1.f;
    // Gravity out of the screen's face: -1 lying face up, +1 lying face down.
    static constexpr float kFaceDownZ = 0.7f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> head;   // hot and sweating
    Ref<GameObject> head2;  // cool in the shade

    bool Holds(Vec3 a) const { return a.z > kFaceDownZ; }

    // Reached only through the pose's latch.
    void Correct() {
        Succeed(correct.get(), kPassDelay, PassBy::Timer);
        if (GameObject* h = head2.get()) h->set_active(true);
        if (GameObject* h = head.get()) h->set_active(false);
    }

    // Fanning him or covering the sun with a finger does not help.
    void Wrong() { ShowWrong(wrong.get()); }
};

void register_Level143(TypeRegistry& r) {
    r.add<Level143>("Level143")
        .base<LevelScript>()
        .field("correct", &Level143::correct)
        .field("wrong", &Level143::wrong)
        .field("head", &Level143::head)
        .field("head2", &Level143::head2)
        .handler("Correct", &Level143::Correct)
        .handler("Wrong", &Level143::Wrong);
}

}  // namespace wz::game
