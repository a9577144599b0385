// The "drag it far enough and it is gone" rule that levels 2 and 4 share.
#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/gestures/quick_drag.h"
#include "platform/scene/game_object.h"

namespace wz::game {

// How far (screen pixels) the finger must travel from where the drag began before the dragged
// layer or drop counts as wiped away; a shorter drag only nudges it.
constexpr float kPeelDistance = 80.f;

// Where the finger dragging `obj` is now, in screen pixels; nullopt when `obj` has no drag.
inline std::optional<Vec2> drag_pointer(GameObject* obj) {
    if (!obj) return std::nullopt;
    const QuickDrag* drag = obj->get_component<QuickDrag>();
    if (!drag) return std::nullopt;
    return drag->gesture().position;
}

// True once the finger is further than kPeelDistance from `start`.
inline bool dragged_past_peel(Vec2 start, GameObject* obj) {
    std::optional<Vec2> now = drag_pointer(obj);
    return now && distance(*now, start) > kPeelDistance;
}

}  // namespace wz::game
