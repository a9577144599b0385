// Level 59: which of these is not a fish? The dolphin, which breathes air like we do.
#include "core/level_script.h"

namespace wz::game {

class Level59 : public ComponentOf<Level59, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;

    void start() override { StartContract(); }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    // Each wrong card hands over its own mark.
    void Wrong(GameObject* wrong) { CanonicalWrong(wrong); }
};

void register_Level59(TypeRegistry& r) {
    r.add<Level59>("Level59")
        .base<LevelScript>()
        .field("correct", &Level59::correct)
        .handler("Correct", &Level59::Correct)
        .handler("Wrong", &Level59::Wrong);
}

}  // namespace wz::game
