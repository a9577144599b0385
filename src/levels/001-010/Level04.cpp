// Level 4: a soaking wet phone; wipe every drop off it.
#include <vector>

#include "core/level_script.h"
#include "levels/001-010/peel_drag.h"

namespace wz::game {

// Watches a set of drops each frame and passes the level once none is still active. A drag stores
// its starting point in dragStartPos, then hides its drop when the finger is far enough from it;
// the next update notices the change.
class Level04 : public ComponentOf<Level04, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    std::vector<Ref<GameObject>> water;
    Vec2 dragStartPos;

    void start() override { StartContract(); }

    void update(float) override {
        if (isPassed) return;
        // Empty references and drops under an inactive parent count as wiped.
        for (const Ref<GameObject>& drop : water)
            if (GameObject* d = drop.get(); d && d->active_in_hierarchy()) return;
        Correct();
    }

    void OnDragStart(GameObject* obj) {
        if (std::optional<Vec2> p = drag_pointer(obj)) dragStartPos = *p;
    }

    void OnDrag(GameObject* obj) {
        // From (100, 100), a finger at (160, 160) is about 85 pixels away and hides the drop;
        // exactly 80 does not.
        if (obj && dragged_past_peel(dragStartPos, obj)) obj->set_active(false);
    }

    // The per-frame check is what keeps this from running twice.
    void Correct() {
        isPassed = true;
        Succeed(correct.get(), kPassDelay);
    }

    void Wrong(GameObject* wrong) { CanonicalWrong(wrong); }
};

void register_Level04(TypeRegistry& r) {
    r.add<Level04>("Level04")
        .base<LevelScript>()
        .field("correct", &Level04::correct)
        .field("water", &Level04::water)
        .field("dragStartPos", &Level04::dragStartPos)
        .handler("OnDragStart", &Level04::OnDragStart)
        .handler("OnDrag", &Level04::OnDrag)
        .handler("Correct", &Level04::Correct)
        .handler("Wrong", &Level04::Wrong);
}

}  // namespace wz::game
