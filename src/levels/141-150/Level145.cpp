// Level 145: of the hen, the turtle, the crocodile and the bat, only the bat lays no eggs.
#include "core/level_script.h"

namespace wz::game {

class Level145 : public ComponentOf<Level145, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;

    void start() override { StartContract(); }

    // The layout's right answer.
    void Correct() { CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer); }
};

void register_Level145(TypeRegistry& r) {
    r.add<Level145>("Level145")
        .base<LevelScript>()
        .field("correct", &Level145::correct)
        .handler("Correct", &Level145::Correct);
}

}  // namespace wz::game
