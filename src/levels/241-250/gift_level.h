// The shape challenge set 5 shares: success the moment the gift arrives, latched, with the tick
// in front and the pass 1.5 s later; the cross flashes in front; drags snap back home.
#pragma once

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/reflect/type_registry.h"
#include "toolkit/christmas_level.h"

namespace wz::game {

// The Christmas levels' marks, decoys and timed pass, with this set's pass delay and its drags
// that go home.
template <class Level>
class GiftLevel : public ChristmasLevel<Level> {
public:
    static constexpr float kPassDelay = 1.5f;
    // A dropped element that missed goes home this fast.
    static constexpr float kSnapSeconds = 0.1f;

protected:
    // Squared distance of two elements' anchored positions.
    static float _calDis(Vec2 a, Vec2 b) { return (a - b).sqr_length(); }
    static Vec2 home_of(const Ref<GameObject>& g) {
        return g ? g->rect().anchored_position() : Vec2{};
    }
    void snap_back(GameObject* g, Vec2 home) {
        if (g) this->engine()->tweens().move_anchored(g, home, kSnapSeconds).owner(this);
    }
};

// Registers what every GiftLevel has; the level adds its own fields and handlers.
template <class Level>
TypeRegistry::Builder<Level> register_gift_level(TypeRegistry::Builder<Level> b) {
    return register_christmas_level(b);
}

}  // namespace wz::game
