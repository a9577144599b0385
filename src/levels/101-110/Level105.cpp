// Level 105: the piggy bank does not open; knock the rock against it, then take the coins.
#include "core/level_script.h"

namespace wz::game {

class Level105 : public ComponentOf<Level105, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> pig;
    Ref<GameObject> pigTapped;  // the broken pig with its coins
    Ref<GameObject> rock;
    float distance = 50;
    bool broken = false;

    void start() override { StartContract(); }

    // Every move of the rock: it only has to touch the pig, no drop needed.
    void OnDrag() {
        GameObject* r = rock.get();
        GameObject* p = pig.get();
        if (broken || !r || !p) return;
        if (wz::distance(r->rect().world_position(), p->rect().world_position()) > distance) return;
        broken = true;
        p->set_active(false);
        if (GameObject* b = pigTapped.get()) b->set_active(true);
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
};

void register_Level105(TypeRegistry& r) {
    r.add<Level105>("Level105")
        .base<LevelScript>()
        .field("correct", &Level105::correct)
        .field("pig", &Level105::pig)
        .field("pigTapped", &Level105::pigTapped)
        .field("rock", &Level105::rock)
        .field("distance", &Level105::distance)
        .field("broken", &Level105::broken)
        .handler("OnDrag", &Level105::OnDrag)
        .handler("Correct", &Level105::Correct);
}

}  // namespace wz::game
