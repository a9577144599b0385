// Level 3: a kilo of feathers or a kilo of stones? Same answer-card contract as level 1, fast pass.
#include "core/level_script.h"

namespace wz::game {

class Level03 : public ComponentOf<Level03, LevelScript> {
public:
    static constexpr float kPassDelay = 0.4f;

    void start() override { StartContract(); }

    void Correct(GameObject* correct) { CanonicalCorrect(correct, kPassDelay); }
    void Wrong(GameObject* wrong) { CanonicalWrong(wrong); }
};

void register_Level03(TypeRegistry& r) {
    r.add<Level03>("Level03")
        .base<LevelScript>()
        .handler("Correct", &Level03::Correct)
        .handler("Wrong", &Level03::Wrong);
}

}  // namespace wz::game
