// Level 101: three numbers, drawn the bigger the smaller they are; the biggest is the tiny one.
#include "core/level_script.h"

namespace wz::game {

class Level101 : public ComponentOf<Level101, LevelScript> {
public:
    static constexpr float kPassDelay = 1.0f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;

    void start() override { StartContract(); }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer); }
    // The numbers drawn large only look big.
    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level101(TypeRegistry& r) {
    r.add<Level101>("Level101")
        .base<LevelScript>()
        .field("correct", &Level101::correct)
        .field("wrong", &Level101::wrong)
        .handler("Correct", &Level101::Correct)
        .handler("Wrong", &Level101::Wrong);
}

}  // namespace wz::game
