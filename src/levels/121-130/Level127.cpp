// Level 127: the cat will not leave the sofa; carry it off the edge of the screen.
#include <cmath>

#include "core/level_script.h"

namespace wz::game {

class Level127 : public ComponentOf<Level127, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    // Strictly beyond this anchored x either way the cat is off the screen.
    static constexpr float kOffScreenX = 400;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> cat;

    void start() override { StartContract(); }

    void OnDragEnd() {
        GameObject* c = cat.get();
        if (!c || std::abs(c->rect().anchored_position().x) <= kOffScreenX) return;
        Correct();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        if (GameObject* c = cat.get()) c->set_active(false);
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }

    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level127(TypeRegistry& r) {
    r.add<Level127>("Level127")
        .base<LevelScript>()
        .field("correct", &Level127::correct)
        .field("wrong", &Level127::wrong)
        .field("cat", &Level127::cat)
        .handler("OnDragEnd", &Level127::OnDragEnd)
        .handler("Correct", &Level127::Correct)
        .handler("Wrong", &Level127::Wrong);
}

}  // namespace wz::game
