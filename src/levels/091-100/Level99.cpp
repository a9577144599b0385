// Level 99: the balloons float out of reach of the soft hedgehog; tapped, it bristles, and
// dragged among them its spikes pop every one.
#include <vector>

#include "core/game_manager.h"
#include "core/level_script.h"
#include "toolkit/drag_limit.h"

namespace wz::game {

// Tapping the hedgehog swaps it for a second object, and only then does dragging burst the
// balloons that object comes near. OnDrag and update never call each other: OnDrag arranges for
// balloons to be hidden, and update, polling each frame, passes the level once it finds none
// active. isTransform holds drags back until the swap, and isPassed stops both.
class Level99 : public ComponentOf<Level99, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr float kBurstSeconds = 0.4f;

    Ref<GameObject> correct;
    // Each: child 0 the balloon, child 1 the burst.
    std::vector<Ref<GameObject>> ballons;
    Ref<GameObject> hedgehog;
    Ref<GameObject> hedgehogTransform;
    float distance = 300;
    bool isTransform = false;

    void start() override { StartContract(); }

    void update(float) override {
        if (isPassed) return;
        // An empty list, or one of null references only, gives nothing to wait for and passes on
        // the first update.
        for (const Ref<GameObject>& b : ballons)
            if (GameObject* g = b.get(); g && g->active_in_hierarchy()) return;
        Correct();
    }

    void OnHedgehogClick() {
        isTransform = true;
        if (GameObject* h = hedgehog.get()) h->set_active(false);
        GameObject* spiky = hedgehogTransform.get();
        if (!spiky) return;
        spiky->set_active(true);
        // Hidden while the level loaded, it missed the banner guard every other drag got.
        if (!spiky->get_component<DragLimit>()) spiky->add_component<DragLimit>();
    }

    void OnDrag() {
        GameObject* spiky = hedgehogTransform.get();
        if (!isTransform || isPassed || !spiky) return;
        for (const Ref<GameObject>& ref : ballons) {
            GameObject* b = ref.get();
            if (!b || !b->active_in_hierarchy()) continue;
            // The wz:: is needed because the member distance hides the free function here. With
            // 300, a balloon exactly 300 away pops and one 301 away is skipped.
            if (wz::distance(b->rect().world_position(), spiky->rect().world_position()) > distance)
                continue;
            if (b->child_count() > 1) {
                b->child(0)->set_active(false);
                b->child(1)->set_active(true);
            }
            // The balloon stays active while its burst shows, which keeps update from passing too
            // early.
            GameManager::DelayHide(b, kBurstSeconds);
        }
    }

    void Correct() {
        // Set first, so that the next update returns instead of calling Succeed again.
        isPassed = true;
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }
};

void register_Level99(TypeRegistry& r) {
    r.add<Level99>("Level99")
        .base<LevelScript>()
        .field("correct", &Level99::correct)
        .field("ballons", &Level99::ballons)
        .field("hedgehog", &Level99::hedgehog)
        .field("hedgehogTransform", &Level99::hedgehogTransform)
        .field("distance", &Level99::distance)
        .field("isTransform", &Level99::isTransform)
        .handler("OnHedgehogClick", &Level99::OnHedgehogClick)
        .handler("OnDrag", &Level99::OnDrag)
        .handler("Correct", &Level99::Correct);
}

}  // namespace wz::game
