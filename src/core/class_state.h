// Resetting every class-wide value of the game, as a fresh process would have them.
#pragma once

namespace wz::game {

// Called once at every boot: a play script's restart is a new process for the game, even
// though the process goes on. Defined by the composition root (src/app/game_composition.cpp),
// which knows every layer's classes.
void reset_game_class_state();

}  // namespace wz::game
