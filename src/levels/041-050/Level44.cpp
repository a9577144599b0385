// Level 44: which one is not an insect? The spider: eight legs, not six.
#include "core/level_script.h"

namespace wz::game {

class Level44 : public ComponentOf<Level44, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;

    void start() override { StartContract(); }

    // Each answer card hands over the mark it shows.
    void Correct(GameObject* correct) { CanonicalCorrect(correct, kPassDelay); }
    void Wrong(GameObject* wrong) { CanonicalWrong(wrong); }
};

void register_Level44(TypeRegistry& r) {
    r.add<Level44>("Level44")
        .base<LevelScript>()
        .handler("Correct", &Level44::Correct)
        .handler("Wrong", &Level44::Wrong);
}

}  // namespace wz::game
