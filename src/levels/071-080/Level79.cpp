// Level 79: bats sleep hanging upside down, so the phone has to be turned over for this one.
#include "core/level_script.h"
#include "toolkit/pose_level.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level79 : public PoseLevel<Level79> {
public:
    static constexpr float kCorrectDelay = 1.f;
    static constexpr float kPassDelay = 0.8f;
    // Upside down: gravity along the screen's top, the phone held fairly upright (neither
    // lying flat face up nor tipped far over onto its face).
    static constexpr float kUpsideDownY = 0.7f;
    static constexpr float kFaceUpZ = -0.8f;
    static constexpr float kFaceDownZ = 0.3f;

    Ref<GameObject> correct;
    Ref<Image> bat;
    Sprite sleepSprite;

    bool Holds(Vec3 a) const { return a.y > kUpsideDownY && a.z > kFaceUpZ && a.z < kFaceDownZ; }

    // Reached only through the turn's latch.
    void Correct() {
        if (Image* b = bat.get()) b->sprite = sleepSprite;
        Succeed(correct.get(), kPassDelay);
    }
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }
};

void register_Level79(TypeRegistry& r) {
    r.add<Level79>("Level79")
        .base<LevelScript>()
        .field("correct", &Level79::correct)
        .field("bat", &Level79::bat)
        .field("sleepSprite", &Level79::sleepSprite)
        .handler("Correct", &Level79::Correct)
        .handler("Wrong", &Level79::Wrong);
}

}  // namespace wz::game
