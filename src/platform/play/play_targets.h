// Finding what a play-script target names in the live scene, through the reflection registry.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/play/play_script.h"

namespace wz {

class Engine;
class GameObject;
class PlayHost;

struct ResolvedTarget {
    GameObject* object = nullptr;  // null for a screen point, and on failure
    Vec2 point;                    // where a finger goes: the rect's centre on the screen
    std::string error;             // why nothing was found ("no object named ...")
    bool ok() const { return error.empty(); }
};

// Resolves `target` as DESIGN's play-script section says: @field against the host's level
// script, Type.field against the first live component of that type, names in the level on
// screen and then in the whole scene (active objects before inactive ones), X,Y as it is.
ResolvedTarget resolve_play_target(Engine& engine, PlayHost& host, const PlayTarget& target);

// The centre of an object's rect on the screen, where a finger aims at it.
Vec2 screen_centre(const GameObject& object);

}  // namespace wz
