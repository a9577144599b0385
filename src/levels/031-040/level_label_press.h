// Levels 33 and 37 are answered on the play screen's level label, which the shell owns.
#pragma once

#include <string>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace wz::game {

// The shell's level label, by the name the game gives it.
inline constexpr const char* kLevelLabelName = "Level_Text";

inline GameObject* find_level_label(Scene& scene) {
    GameObject* label = scene.find(kLevelLabelName);
    if (!label) Log::error(std::string("level: no \"") + kLevelLabelName + "\" on screen to press");
    return label;
}

// Whether the primary pointer went down this frame on the label. A panel opened over the top
// bar (hints, the key store) takes that press itself, so the label must be what lies under it.
inline bool primary_pressed_on(const Input& input, const GameObject* label) {
    if (!label || !input.primary_down()) return false;
    const Vec2 p = input.primary_position();
    if (!label->rect().contains_screen_point(p)) return false;
    const GameObject* hit = input.raycast(p);
    if (!hit) return true;
    for (; hit; hit = hit->parent())
        if (hit == label) return true;
    return false;
}

}  // namespace wz::game
