// The core's one set of hooks into the layers above it.
#include "core/game_hooks.h"

namespace wz::game {

GameHooks& game_hooks() {
    static GameHooks hooks;
    return hooks;
}

}  // namespace wz::game
