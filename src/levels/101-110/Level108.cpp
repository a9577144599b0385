// Level 108: the bird's dropping is about to land; the umbrella caught upside down under it makes
// a cone, and the cone with its topping an ice cream.
#include "core/level_script.h"

namespace wz::game {

class Level108 : public ComponentOf<Level108, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> poop;
    Ref<GameObject> icecream;
    Ref<GameObject> umbrella;
    float distance = 180;
    bool broken = false;

    void start() override { StartContract(); }

    // The dropping stays drawn over the umbrella while it is carried about.
    void OnUmbrellaDrag() {
        if (GameObject* p = poop.get()) p->set_as_last_sibling();
    }

    // A drop farther off leaves the umbrella where it was let go.
    void OnDragEnd() {
        GameObject* u = umbrella.get();
        GameObject* p = poop.get();
        if (broken || !u || !p) return;
        if (wz::distance(u->rect().world_position(), p->rect().world_position()) > distance) return;
        broken = true;
        p->set_active(false);
        u->set_active(false);
        if (GameObject* ice = icecream.get()) {
            ice->rect().set_world_position(u->rect().world_position());
            ice->set_active(true);
        }
        Correct();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
};

void register_Level108(TypeRegistry& r) {
    r.add<Level108>("Level108")
        .base<LevelScript>()
        .field("correct", &Level108::correct)
        .field("poop", &Level108::poop)
        .field("icecream", &Level108::icecream)
        .field("umbrella", &Level108::umbrella)
        .field("distance", &Level108::distance)
        .field("broken", &Level108::broken)
        .handler("OnUmbrellaDrag", &Level108::OnUmbrellaDrag)
        .handler("OnDragEnd", &Level108::OnDragEnd)
        .handler("Correct", &Level108::Correct);
}

}  // namespace wz::game
