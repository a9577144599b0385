// Global game state: the UI state, the play mode, the key balance and the debug keys.
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz::game {

class GameManager : public ComponentOf<GameManager> {
public:
    static inline Ref<GameManager> instance;

    // Hides `obj` after `duration` seconds of game time. The timer has no owner, as the shell's
    // timers do, but holds the object by handle: an object destroyed meanwhile is left alone.
    static void DelayHide(GameObject* obj, float duration);
};

}  // namespace wz::game
