// The level flow's side of the core's hooks.
#pragma once

#include "core/game_hooks.h"

namespace wz::game {

// Fills in the level flow's hooks: each reaches the level manager of its mode in the scene at
// the time of the call, and does nothing while there is none.
void install_flow_hooks(GameHooks& hooks);

}  // namespace wz::game
