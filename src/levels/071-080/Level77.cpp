// Level 77: five minus five times nought is five: the product is worked out first.
#include "core/level_script.h"

namespace wz::game {

class Level77 : public ComponentOf<Level77, LevelScript> {
public:
    static constexpr float kPassDelay = 1.2f;

    void start() override { StartContract(); }

    // Each answer brings its own mark.
    void Correct(GameObject* correct) { CanonicalCorrect(correct, kPassDelay); }
    void Wrong(GameObject* wrong) { CanonicalWrong(wrong); }
};

void register_Level77(TypeRegistry& r) {
    r.add<Level77>("Level77")
        .base<LevelScript>()
        .handler("Correct", &Level77::Correct)
        .handler("Wrong", &Level77::Wrong);
}

}  // namespace wz::game
