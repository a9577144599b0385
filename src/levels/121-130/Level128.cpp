// Level 128: every switch in the room can be flicked, but the lamp that keeps the baby awake
// has none; take the lamp itself out of the room.
#include <cmath>
#include <vector>

#include "core/level_script.h"

namespace wz::game {

class Level128 : public ComponentOf<Level128, LevelScript> {
public:
    static constexpr float kPassDelay = 1.3f;
    // Strictly beyond this anchored x either way the lamp is out of the room.
    static constexpr float kAwayX = 350;

    Ref<GameObject> correct;
    std::vector<Ref<GameObject>> turnOnObjects;
    std::vector<Ref<GameObject>> turnOffObjects;
    Ref<GameObject> light;

    void start() override { StartContract(); }

    // Flips the lit and unlit look of one thing; an index without a pair is ignored.
    void OnTurnClick(int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= turnOnObjects.size() ||
            static_cast<std::size_t>(index) >= turnOffObjects.size())
            return;
        GameObject* on = turnOnObjects[static_cast<std::size_t>(index)].get();
        GameObject* off = turnOffObjects[static_cast<std::size_t>(index)].get();
        const bool lit = on && on->active_self();
        if (on) on->set_active(!lit);
        if (off) off->set_active(lit);
    }

    void OnDragEnd() {
        GameObject* l = light.get();
        if (!l || std::abs(l->rect().anchored_position().x) <= kAwayX) return;
        Correct();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        if (GameObject* l = light.get()) l->set_active(false);
        Succeed(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true);
    }
};

void register_Level128(TypeRegistry& r) {
    r.add<Level128>("Level128")
        .base<LevelScript>()
        .field("correct", &Level128::correct)
        .field("turnOnObjects", &Level128::turnOnObjects)
        .field("turnOffObjects", &Level128::turnOffObjects)
        .field("light", &Level128::light)
        .handler("OnTurnClick", &Level128::OnTurnClick)
        .handler("OnDragEnd", &Level128::OnDragEnd)
        .handler("Correct", &Level128::Correct);
}

}  // namespace wz::game
