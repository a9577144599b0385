// The shape challenge set 2 shares: the latched, delayed success, the cross, and drags that snap
// back to where they started, all the DelayedTickLevel's; this set's pass delay and its reach.
#pragma once

#include "core/level_script.h"
#include "platform/reflect/type_registry.h"
#include "toolkit/marked_level.h"

namespace wz::game {

// Each level says only how it is answered: showCorrect latches and brings the tick after its
// delay, and the pass follows the tick by kPassDelay.
template <class Level>
class DoorLevel : public DelayedTickLevel<Level> {
public:
    static constexpr float kPassDelay = 1.5f;

protected:
    // Squared distance of two elements' anchored positions; a missing element is out of reach.
    static float _calDis(const GameObject* a, const GameObject* b) {
        if (!a || !b) return kFar;
        return (a->rect().anchored_position() - b->rect().anchored_position()).sqr_length();
    }

private:
    static constexpr float kFar = 1e12f;
};

// Registers what every DoorLevel has; the level adds its own fields and handlers.
template <class Level>
TypeRegistry::Builder<Level> register_door_level(TypeRegistry::Builder<Level> b) {
    return register_delayed_tick_level(b);
}

}  // namespace wz::game
