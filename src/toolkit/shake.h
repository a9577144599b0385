// The one rule of the levels answered with a shake: how hard the phone must be swung.
#pragma once

#include "platform/base/math.h"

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

}  // namespace wz::game
