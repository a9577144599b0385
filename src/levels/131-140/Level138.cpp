// Level 138: the girl is off in the car; the flower dropped on her seat goes with her.
#include "core/level_script.h"

namespace wz::game {

class Level138 : public ComponentOf<Level138, LevelScript> {
public:
    static constexpr float kCorrectDelay = 0.5f;
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;
    Ref<GameObject> girl;
    Ref<GameObject> target;
    Ref<GameObject> car;
    Ref<GameObject> flower;
    float distance = 100;  // world units; a drop this close (inclusive) lands on the target

    void start() override { StartContract(); }

    // A drop farther away leaves the flower where it fell.
    void OnDragEnd() {
        GameObject* f = flower.get();
        GameObject* t = target.get();
        if (!f || !t || isPassed) return;
        const Vec2 goal = t->rect().world_position();
        if (wz::distance(f->rect().world_position(), goal) > distance) return;
        isPassed = true;
        if (GameObject* c = car.get()) c->set_as_last_sibling();
        if (GameObject* g = girl.get()) g->set_active(false);
        f->rect().set_world_position(goal);
        After(kCorrectDelay, [this] { Correct(); });
    }

    // Latched by the drop.
    void Correct() { Succeed(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true); }
};

void register_Level138(TypeRegistry& r) {
    r.add<Level138>("Level138")
        .base<LevelScript>()
        .field("correct", &Level138::correct)
        .field("girl", &Level138::girl)
        .field("target", &Level138::target)
        .field("car", &Level138::car)
        .field("flower", &Level138::flower)
        .field("distance", &Level138::distance)
        .handler("OnDragEnd", &Level138::OnDragEnd)
        .handler("Correct", &Level138::Correct);
}

}  // namespace wz::game
