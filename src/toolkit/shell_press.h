// Levels answered on one of the shell's own controls (the level label, the key button): a press
// of the primary pointer that lands on it.
#pragma once

#include "platform/input/input.h"
#include "platform/scene/game_object.h"

namespace wz::game {

// Whether the primary pointer went down this frame on `control`. A panel opened over the top
// bar (hints, the key store) takes that press itself, so the control must be what lies under
// it, or nothing that catches a press at all.
inline bool primary_pressed_on(const Input& input, const GameObject* control) {
    if (!control || !input.primary_down()) return false;
    const Vec2 p = input.primary_position();
    if (!control->rect().contains_screen_point(p)) return false;
    const GameObject* hit = input.raycast(p);
    if (!hit) return true;
    for (; hit; hit = hit->parent())
        if (hit == control) return true;
    return false;
}

}  // namespace wz::game
