// The shape challenge set 5 shares: success the moment the gift arrives, latched, with the tick
// in front and the pass 1.5 s later; the cross flashes in front; drags snap back home.
#pragma once

#include <functional>
#include <utility>

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/reflect/type_registry.h"
#include "toolkit/christmas_level.h"

namespace wz::game {

// The Christmas levels' marks, decoys, timed pass and drags that go home, with this set's pass
// delay and its arrival.
template <class Level>
class GiftLevel : public ChristmasLevel<Level> {
public:
    static constexpr float kPassDelay = 1.5f;

protected:
    // Ends `move`, the tween that carries `thing` to where it is taken, with the thing gone,
    // then `also` (what else the arrival changes) and the level won. The move dies with the
    // level.
    void Arrive(Tween move, const Ref<GameObject>& thing, std::function<void()> also = {}) {
        move.on_complete([this, &thing, also = std::move(also)] {
                if (GameObject* g = thing.get()) g->set_active(false);
                if (also) also();
                this->Correct();
            })
            .owner(this);
    }
};

// Registers what every GiftLevel has; the level adds its own fields and handlers.
template <class Level>
TypeRegistry::Builder<Level> register_gift_level(TypeRegistry::Builder<Level> b) {
    return register_christmas_level(b);
}

}  // namespace wz::game
