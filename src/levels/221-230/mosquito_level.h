// What the mosquito hunts of levels 221-230 share: the mosquito's patrol and its end, on the
// DelayedTickLevel's latched answer, marks and drops that slide home.
#pragma once

#include <functional>
#include <utility>

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "toolkit/marked_level.h"

namespace wz::game {

// The answer, the marks and the drags that go home are the DelayedTickLevel's; a level's own
// start-up (an Init step) runs only once the contract found its number.
template <class Level>
class MosquitoLevel : public DelayedTickLevel<Level> {
public:
    static constexpr float kPassDelay = 1.5f;

protected:
    void start() override {
        if (!this->StartContract()) return;
        if constexpr (requires(Level& l) { l.Init(); }) static_cast<Level&>(*this).Init();
    }

    // The mosquito stops being drawn where it is (it keeps its place and its children) and
    // its squashed picture shows.
    static void Kill(const Ref<GameObject>& mosquito, const Ref<GameObject>& squashed) {
        if (GameObject* m = mosquito.get())
            if (Image* image = m->get_component<Image>()) image->set_enabled(false);
        if (GameObject* s = squashed.get()) s->set_active(true);
    }
    // The mosquito flies to kPatrolX facing right, then back to -kPatrolX facing left, and so
    // on until `stopped` says so; each leg waits `pause` seconds before it sets off.
    void Patrol(const Ref<GameObject>& mosquito, std::function<bool()> stopped, float pause,
                bool rightwards = true) {
        GameObject* m = mosquito.get();
        if (!m || stopped()) return;
        TweenManager& tweens = this->engine()->tweens();
        tweens.scale_x(m, rightwards ? 1.f : -1.f, 0.f).owner(this);
        Tween leg = tweens.move_anchored_x(m, rightwards ? kPatrolX : -kPatrolX, kPatrolLegSeconds);
        leg.owner(this);
        if (pause > 0) leg.delay(pause);
        leg.on_complete([this, mosquito, stopped, pause, rightwards] {
            Patrol(mosquito, stopped, pause, !rightwards);
        });
    }
    static constexpr float kPatrolX = 175.f;
    static constexpr float kPatrolLegSeconds = 2.f;
};

// Registers the shared fields and handlers on the level's type:
//   register_mosquito_level<Level221>(r.add<Level221>("Level221").base<LevelScript>())
template <class Level, class Builder>
Builder& register_mosquito_level(Builder&& type) {
    register_delayed_tick_level(type);
    return type;
}

}  // namespace wz::game
