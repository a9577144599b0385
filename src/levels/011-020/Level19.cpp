// Level 19: the whole picture stands on its head; turn the phone over to put it right.
#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/input/input.h"

namespace wz::game {

class Level19 : public ComponentOf<Level19, LevelScript> {
public:
    static constexpr float kCorrectDelay = 1.f;
    static constexpr float kPassDelay = 0.8f;
    // Upside down means gravity pulls towards the top of the screen, with the phone held
    // more or less upright: lying flat on its back (z near -1) does not count.
    static constexpr float kUpsideDownY = 0.6f;
    static constexpr float kFlatZ = -0.8f;
    static constexpr float kFaceDownZ = 0.3f;

    Ref<GameObject> correct;

    void start() override { StartContract(); }

    void update(float) override {
        if (isPassed) return;
        const Vec3 g = engine()->input().acceleration();
        if (g.y > kUpsideDownY && g.z > kFlatZ && g.z < kFaceDownZ) {
            isPassed = true;
            invoke("Correct", kCorrectDelay);
        }
    }

    // Reached only through update's latch.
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
