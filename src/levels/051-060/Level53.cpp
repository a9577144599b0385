// Level 53: a kilo of feathers or a kilo of stones, which is heavier? Neither: the scales say so.
#include "core/level_script.h"

namespace wz::game {

class Level53 : public ComponentOf<Level53, LevelScript> {
public:
    static constexpr float kPassDelay = 1.2f;

    // This level is ready as soon as it is made, before anything starts.
    void awake() override { StartContract(); }

    // Each answer card hands over the mark it shows.
    void Correct(GameObject* correct) { CanonicalCorrect(correct, kPassDelay); }
    void Wrong(GameObject* wrong) { CanonicalWrong(wrong); }
};

void register_Level53(TypeRegistry& r) {
    r.add<Level53>("Level53")
        .base<LevelScript>()
        .handler("Correct", &Level53::Correct)
        .handler("Wrong", &Level53::Wrong);
}

}  // namespace wz::game
