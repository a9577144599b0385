// Level 62: level the balance. Nothing outweighs an elephant, but an empty balance is level:
// swipe every animal off it.
#include <vector>

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/gestures/quick_drag.h"

namespace wz::game {

class Level62 : public ComponentOf<Level62, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    // How far (screen pixels) a swipe must carry an animal before it leaves the balance.
    static constexpr float kSwipeDistance = 30.f;
    // Where the light pan drops to once the elephant is gone.
    static constexpr float kDroppedY = -176.f;

    Ref<GameObject> correct;
    Ref<GameObject> banlance_1;  // as drawn: the elephant's side down
    Ref<GameObject> banlance_2;  // level
    Ref<GameObject> banlance_3;  // tipped the other way
    // The elephant first, then the animals on the other pan.
    std::vector<Ref<GameObject>> animals;
    Vec2 dragStartPos;

    // The latch is not cleared on start: a level played again comes as a fresh layout.
    void start() override { StartContract(true, /*clear_latch=*/false); }

    void update(float) override {
        if (isPassed) return;
        for (const Ref<GameObject>& a : animals)
            if (GameObject* g = a.get(); g && g->active_in_hierarchy()) return;
        Correct();
    }

    void OnDragStart(GameObject* obj) {
        if (const QuickDrag* drag = obj ? obj->get_component<QuickDrag>() : nullptr)
            dragStartPos = drag->gesture().position;
    }

    void OnDragEnd(GameObject* obj) {
        const QuickDrag* drag = obj ? obj->get_component<QuickDrag>() : nullptr;
        if (!drag || wz::distance(drag->gesture().position, dragStartPos) <= kSwipeDistance) return;
        obj->set_active(false);
        ElephantCheck();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        show(banlance_1, false);
        show(banlance_3, false);
        show(banlance_2, true);
        Succeed(correct.get(), kPassDelay);
    }

private:
    // With the elephant gone, whatever is left on the other pan tips the balance its way.
    void ElephantCheck() {
        if (animals.empty()) return;
        GameObject* elephant = animals[0].get();
        if (!elephant || elephant->active_self()) return;
        bool any_left = false;
        for (size_t i = 1; i < animals.size() && i <= 3; ++i)
            if (GameObject* g = animals[i].get(); g && g->active_self()) any_left = true;
        if (!any_left) return;
        for (size_t i = 1; i < animals.size() && i <= 3; ++i)
            if (GameObject* g = animals[i].get())
                engine()->tweens().move_anchored_y(g, kDroppedY, 0.f).owner(this);
        show(banlance_1, false);
        show(banlance_3, true);
    }

    static void show(const Ref<GameObject>& ref, bool on) {
        if (GameObject* g = ref.get()) g->set_active(on);
    }
};

void register_Level62(TypeRegistry& r) {
    r.add<Level62>("Level62")
        .base<LevelScript>()
        .field("correct", &Level62::correct)
        .field("banlance_1", &Level62::banlance_1)
        .field("banlance_2", &Level62::banlance_2)
        .field("banlance_3", &Level62::banlance_3)
        .field("animals", &Level62::animals)
        .field("dragStartPos", &Level62::dragStartPos)
        .handler("OnDragStart", &Level62::OnDragStart)
        .handler("OnDragEnd", &Level62::OnDragEnd)
        .handler("Correct", &Level62::Correct);
}

}  // namespace wz::game
