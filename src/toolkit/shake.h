// The one rule of the levels answered with a shake: how hard the phone must be swung.
#pragma once

#include "core/level_script.h"
#include "platform/base/math.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"

namespace wz::game {

// Sideways force a reading must pass to count as a shake.
inline constexpr float kShakeThreshold = 4.f;
// An iPad is heavier to swing about, so it needs less of a shake.
inline constexpr float kIpadShakeThreshold = 2.f;

// Whether the reading's force across the screen passes the threshold; a shake towards or away
// from the face is no shake.
inline bool is_shake(Vec3 reading, float threshold) {
    return Vec2{reading.x, reading.y}.length() > threshold;
}

// A level won by one shake past `vibrator` (the layout's, lowered on an iPad once the level has
// its number). Each frame until the level passes, a shake calls the level's Shaken(), or its
// Correct when it has no Shaken; either takes the latch.
template <class Level>
class ShakeLevel : public ComponentOf<Level, LevelScript> {
public:
    float vibrator = kShakeThreshold;

    void start() override {
        if (!this->StartContract()) return;
        if (this->IsIpad()) vibrator = kIpadShakeThreshold;
    }

    void update(float) override {
        if (this->isPassed) return;
        if (!is_shake(this->engine()->input().acceleration(), vibrator)) return;
        Level& level = static_cast<Level&>(*this);
        if constexpr (requires { level.Shaken(); })
            level.Shaken();
        else
            level.Correct();
    }
};

// Registers what every ShakeLevel has; the level adds its own fields and handlers.
template <class Level>
TypeRegistry::Builder<Level> register_shake_level(TypeRegistry::Builder<Level> b) {
    b.template base<LevelScript>().field(
        "vibrator", static_cast<float Level::*>(&ShakeLevel<Level>::vibrator));
    return b;
}

}  // namespace wz::game
