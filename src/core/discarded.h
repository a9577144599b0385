// Whether an object is on its way out of the scene.
#pragma once

#include "platform/scene/game_object.h"

namespace wz::game {

// Whether `object` or one of its parents is destroyed at the end of this frame: a replaced
// level's late steps ask this before they reach the shell.
inline bool being_discarded(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o->destroy_queued()) return true;
    return false;
}

}  // namespace wz::game
