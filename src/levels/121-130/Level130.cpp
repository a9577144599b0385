// Level 130: the archer's arrows never reach the bullseye; carry the archer there instead.
#include "core/level_script.h"

namespace wz::game {

// Judges each drop of the man by his distance from the target. The start stores his world
// position, which OnDragEnd needs to send him back after a miss; a hit snaps him onto the target's
// position before Correct latches the pass.
class Level130 : public ComponentOf<Level130, LevelScript> {
public:
    static constexpr float kPassDelay = 1.2f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> man;
    Ref<GameObject> target;
    float distance = 80;  // world units; a drop this close (inclusive) lands on the target
    Vec2 originPos;

    void start() override {
        if (!StartContract()) return;
        if (GameObject* m = man.get()) originPos = m->rect().world_position();
    }

    void OnDragEnd() {
        GameObject* m = man.get();
        GameObject* t = target.get();
        if (!m || !t) return;
        const Vec2 goal = t->rect().world_position();
        // The wz:: is needed because the field named distance hides the function inside this
        // class. With the default of 80, a drop 48 across and 64 up from the goal is exactly 80
        // away and still hits.
        if (wz::distance(m->rect().world_position(), goal) <= distance) {
            m->rect().set_world_position(goal);
            Correct();
        } else {
            m->rect().set_world_position(originPos);
            Wrong();
        }
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        Succeed(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true);
    }

    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level130(TypeRegistry& r) {
    r.add<Level130>("Level130")
        .base<LevelScript>()
        .field("correct", &Level130::correct)
        .field("wrong", &Level130::wrong)
        .field("man", &Level130::man)
        .field("target", &Level130::target)
        .field("distance", &Level130::distance)
        .handler("OnDragEnd", &Level130::OnDragEnd)
        .handler("Correct", &Level130::Correct)
        .handler("Wrong", &Level130::Wrong);
}

}  // namespace wz::game
