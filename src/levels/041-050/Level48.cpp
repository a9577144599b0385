// Level 48: the horse wants an apple and the crate is empty, but its label still says APPLE.
// Give the horse the word.
#include "core/level_script.h"

namespace wz::game {

class Level48 : public ComponentOf<Level48, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> target;
    Vec2 originalPos;  // kept for the layout; the word stays where it is dropped
    float distance = 100;

    void start() override { StartContract(); }

    void OnDragEnd(GameObject* apple_Text) {
        GameObject* t = target.get();
        if (!apple_Text || !t || isPassed) return;
        if (wz::distance(t->rect().world_position(), apple_Text->rect().world_position()) >
            distance)
            return;
        isPassed = true;
        apple_Text->rect().set_world_position(t->rect().world_position());
        Correct();
    }

    // Reached only through OnDragEnd's latch.
    void Correct() { Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true); }
    // A decoy answers even after the pass.
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }
};

void register_Level48(TypeRegistry& r) {
    r.add<Level48>("Level48")
        .base<LevelScript>()
        .field("correct", &Level48::correct)
        .field("target", &Level48::target)
        .field("originalPos", &Level48::originalPos)
        .field("distance", &Level48::distance)
        .handler("OnDragEnd", &Level48::OnDragEnd)
        .handler("Correct", &Level48::Correct)
        .handler("Wrong", &Level48::Wrong);
}

}  // namespace wz::game
