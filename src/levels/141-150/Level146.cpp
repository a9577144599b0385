// Level 146: the crow cannot reach the water at the bottom of the glass; turn the phone upside
// down and the water is where its beak is.
#include "core/level_script.h"
#include "toolkit/pose_level.h"

namespace wz::game {

class Level146 : public PoseLevel<Level146> {
public:
    static constexpr float kPassDelay = 1.f;
    // Upside down: gravity runs up the screen, and the phone is not lying flat, where the
    // water would have nowhere to go.
    static constexpr float kUpsideDownY = 0.7f;
    static constexpr float kNotFlatZ = -0.8f;

    Ref<GameObject> correct;
    Ref<GameObject> water;
    Ref<GameObject> wuya;   // the thirsty crow
    Ref<GameObject> wuya2;  // the crow drinking

    bool Holds(Vec3 a) const { return a.z > kNotFlatZ && a.y > kUpsideDownY; }

    // Reached only through the pose's latch.
    void Correct() {
        Succeed(correct.get(), kPassDelay, PassBy::Timer);
        if (GameObject* c = wuya.get()) c->set_active(false);
        if (GameObject* w = water.get()) w->set_active(false);
        if (GameObject* c = wuya2.get()) c->set_active(true);
    }
};

void register_Level146(TypeRegistry& r) {
    r.add<Level146>("Level146")
        .base<LevelScript>()
        .field("correct", &Level146::correct)
        .field("water", &Level146::water)
        .field("wuya", &Level146::wuya)
        .field("wuya2", &Level146::wuya2)
        .handler("Correct", &Level146::Correct);
}

}  // namespace wz::game
