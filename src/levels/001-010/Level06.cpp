// Level 6: a tank of fish of five sizes; drop one on another and the bigger eats the smaller,
// until one fish is left.
#include <vector>

#include "core/level_script.h"
#include "core/object_names.h"
#include "platform/ui/button.h"

namespace wz::game {

class Level06 : public ComponentOf<Level06, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;
    static constexpr float kGrowth = 1.1f;
    // Where eaten fish are parked: off the screen, and all at one spot, so that two of them
    // never count as touching (distance 0 is skipped).
    static constexpr Vec2 kEatenParking{1000, 0};

    std::vector<Ref<GameObject>> fishes;  // named Fish(rank)
    Ref<GameObject> correct;
    bool isLargest = false;
    int draggedNum = 1;
    float distance = 100;

    void start() override { StartContract(); }

    int GetFishesIndex(GameObject* fish) const {
        if (!fish) return 0;
        return index_in_parentheses(fish->name()).value_or(0);
    }

    // The fish's own button must not click when the finger lets go of a drag.
    void OnDrag(GameObject* button) { set_button_enabled(button, false); }
    void OnDragEnd(GameObject* button) { set_button_enabled(button, true); }

    void CheckInFish(GameObject* draggedFish) {
        if (isLargest || !draggedFish) return;
        for (const Ref<GameObject>& ref : fishes) {
            GameObject* f = ref.get();
            if (!f) continue;
            const float d = wz::distance(draggedFish->rect().world_position(),
                                         f->rect().world_position());
            if (d == 0 || d > distance) continue;
            if (GetFishesIndex(draggedFish) > GetFishesIndex(f)) {
                eat(draggedFish, f);
            } else {
                eat(f, draggedFish);
            }
            ++draggedNum;
            if (draggedNum == int(fishes.size()) && !isPassed) Correct();
        }
    }

    void Correct() {
        isPassed = true;
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }

    void Wrong(GameObject* wrong) {
        if (isLargest || isPassed) return;
        ShowWrong(wrong);
    }

private:
    static void set_button_enabled(GameObject* obj, bool on) {
        if (!obj) return;
        if (Button* b = obj->get_component<Button>()) b->set_enabled(on);
    }

    static void eat(GameObject* eater, GameObject* eaten) {
        const Vec3 s = eater->rect().local_scale();
        eater->rect().set_local_scale({s.x * kGrowth, s.y * kGrowth, s.z * kGrowth});
        eaten->set_active(false);
        eaten->rect().set_world_position(kEatenParking);
    }
};

void register_Level06(TypeRegistry& r) {
    r.add<Level06>("Level06")
        .base<LevelScript>()
        .field("fishes", &Level06::fishes)
        .field("correct", &Level06::correct)
        .field("isLargest", &Level06::isLargest)
        .field("draggedNum", &Level06::draggedNum)
        .field("distance", &Level06::distance)
        .handler("OnDrag", &Level06::OnDrag)
        .handler("OnDragEnd", &Level06::OnDragEnd)
        .handler("CheckInFish", &Level06::CheckInFish)
        .handler("Correct", &Level06::Correct)
        .handler("Wrong", &Level06::Wrong);
}

}  // namespace wz::game
