// Level 205: the rocking cradle lulls him; push the wall in with a finger until it stops the
// rocking, and he wakes.
#include "levels/201-210/sleeper_level.h"
#include "platform/anim/animator.h"

namespace wz::game {

class Level205 : public SleeperLevel<Level205> {
public:
    static constexpr float kWakeDelay = 1;
    // The wall touches the cradle once its anchored x is above this.
    static constexpr float kInPlaceX = -6;

    Ref<GameObject> body;
    Ref<GameObject> wall;
    bool _isWall = false;

    void onWallTrg() { _isWall = true; }
    void onWallExit() { _isWall = false; }

protected:
    void update(float) override {
        if (!isPassed) Push();
        QuickPassKey();
    }

private:
    void Push() {
        GameObject* w = wall.get();
        if (!w) return;
        if (_isWall) {
            const Vec2 at = w->rect().world_position();
            w->rect().set_world_position({engine()->input().primary_position().x, at.y});
        }
        if (w->rect().anchored_position().x <= kInPlaceX) return;
        showCorrect(kWakeDelay);
        WakeUp();
        if (GameObject* b = body.get())
            if (Animator* rocking = b->get_component<Animator>()) rocking->speed = 0;
    }
};

void register_Level205(TypeRegistry& r) {
    register_sleeper_level(r.add<Level205>("Level205"), kZz | kWakeHead)
        .field("body", &Level205::body)
        .field("wall", &Level205::wall)
        .field("_isWall", &Level205::_isWall)
        .handler("onWallTrg", &Level205::onWallTrg)
        .handler("onWallExit", &Level205::onWallExit);
}

}  // namespace wz::game
