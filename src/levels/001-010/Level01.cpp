// Level 1: which animal is the biggest? The tiny elephant, of course.
#include "core/level_script.h"

namespace wz::game {

class Level01 : public ComponentOf<Level01, LevelScript> {
public:
    static constexpr float kPassDelay = 1.2f;

    void start() override { StartContract(); }

    // Each answer card hands over the mark it shows.
    void Correct(GameObject* correct) { CanonicalCorrect(correct, kPassDelay); }
    void Wrong(GameObject* wrong) { CanonicalWrong(wrong); }
};

void register_Level01(TypeRegistry& r) {
    r.add<Level01>("Level01")
        .base<LevelScript>()
        .handler("Correct", &Level01::Correct)
        .handler("Wrong", &Level01::Wrong);
}

}  // namespace wz::game
