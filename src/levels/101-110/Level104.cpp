// Level 104: feed the hungry face everything on the plate but the bomb lying on top of it.
#include <vector>

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "toolkit/drag_limit.h"

namespace wz::game {

class Level104 : public ComponentOf<Level104, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr float kSwallowSeconds = 0.6f;
    static constexpr float kRestartDelay = 0.5f;
    // How far the bomb must be carried off the plate before it counts as moved aside.
    static constexpr float kBombAside = 200.f;
    // The feed that passes: the fifth food eaten, counting the one the bomb uncovers.
    static constexpr int kLastFood = 4;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    std::vector<Ref<GameObject>> foods;
    Ref<GameObject> bomb;
    Ref<GameObject> target;  // the mouth
    Ref<GameObject> normal;
    Ref<GameObject> happy;
    Vec2 originPos;
    Vec2 bombPos;
    float distance = 80;
    bool isBombMoved = false;
    int foodIndex = 0;

    void start() override {
        StartContract();
        if (GameObject* f = food(0)) originPos = f->rect().world_position();
        if (GameObject* b = bomb.get()) bombPos = b->rect().world_position();
        // The shell's scan only reaches the food on show; the others wait hidden.
        for (const Ref<GameObject>& f : foods)
            if (GameObject* g = f.get(); g && !g->active_self() && !g->get_component<DragLimit>())
                g->add_component<DragLimit>();
    }

    void OnDragEnd(GameObject* drag) {
        GameObject* mouth = target.get();
        if (isPassed || !drag || !mouth) return;
        if (wz::distance(mouth->rect().world_position(), drag->rect().world_position()) > distance)
            return;
        if (foodIndex++ == kLastFood) Correct();
        engine()->tweens().scale(drag, 0.f, kSwallowSeconds).owner(this).on_complete([this, drag] {
            drag->set_active(false);
            drag->rect().set_local_scale({1, 1, 1});
            ShowFood(foodIndex);
        });
    }

    void OnBombDragEnd() {
        GameObject* b = bomb.get();
        GameObject* mouth = target.get();
        if (isPassed || !b || !mouth) return;
        const Vec2 at = b->rect().world_position();
        if (wz::distance(at, bombPos) <= kBombAside) return;
        if (wz::distance(at, mouth->rect().world_position()) <= distance) {
            Wrong();
        } else if (!isBombMoved) {
            isBombMoved = true;
            ShowFood(++foodIndex);
        }
    }

    // Feeding the bomb starts the meal over; the bomb stays where it was dropped.
    void Wrong() {
        if (isPassed) return;
        ShowWrong(wrong.get());
        After(kRestartDelay, [this] {
            for (const Ref<GameObject>& f : foods)
                if (GameObject* g = f.get()) {
                    g->rect().set_world_position(originPos);
                    g->set_active(false);
                }
            foodIndex = 0;
            isBombMoved = false;
            ShowFood(0);
        });
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        if (GameObject* n = normal.get()) n->set_active(false);
        if (GameObject* h = happy.get()) h->set_active(true);
        Succeed(correct.get(), kPassDelay);
    }

private:
    GameObject* food(int i) const {
        return i >= 0 && size_t(i) < foods.size() ? foods[size_t(i)].get() : nullptr;
    }
    // The last food eaten leaves no next one to show.
    void ShowFood(int i) {
        if (GameObject* f = food(i)) f->set_active(true);
    }
};

void register_Level104(TypeRegistry& r) {
    r.add<Level104>("Level104")
        .base<LevelScript>()
        .field("correct", &Level104::correct)
        .field("wrong", &Level104::wrong)
        .field("foods", &Level104::foods)
        .field("bomb", &Level104::bomb)
        .field("target", &Level104::target)
        .field("normal", &Level104::normal)
        .field("happy", &Level104::happy)
        .field("distance", &Level104::distance)
        .field("foodIndex", &Level104::foodIndex)
        .field("isBombMoved", &Level104::isBombMoved)
        .handler("OnDragEnd", &Level104::OnDragEnd)
        .handler("OnBombDragEnd", &Level104::OnBombDragEnd)
        .handler("Wrong", &Level104::Wrong)
        .handler("Correct", &Level104::Correct);
}

}  // namespace wz::game
