// The shell's side of the core's hooks.
#pragma once

#include "core/game_hooks.h"

namespace wz::game {

// Fills in the shell's hooks: each reaches the UIManager (or the game log) on screen at the
// time of the call, and does nothing while there is none.
void install_shell_hooks(GameHooks& hooks);

}  // namespace wz::game
