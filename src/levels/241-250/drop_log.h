// Where a dragged thing of set 5 was let go, or how near its target it came, in the engine log,
// so that a threshold can be checked from both sides by the drop that just misses and the one
// that just makes it.
#pragma once

#include <cstdio>
#include <string>

#include "platform/base/log.h"
#include "platform/base/math.h"

namespace wz::game {

inline void log_drop(const std::string& what, Vec2 at) {
    char where[64];
    std::snprintf(where, sizeof where, " dropped at %g, %g", double(at.x), double(at.y));
    Log::info(what + where);
}

// `what` names the thing and its target ("figure to pupil"); `squared` is the squared distance
// the level's reach is tested against.
inline void log_reach(const std::string& what, float squared) {
    Log::info(what + ", squared: " + std::to_string(squared));
}

}  // namespace wz::game
