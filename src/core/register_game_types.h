// Registering every component type of the game (and the engine's) with the reflection registry.
#pragma once

namespace wz::game {

// Once per process; later calls do nothing. Also fills in the core's hooks (game_hooks()).
// Defined by the composition root (src/app/game_composition.cpp), which knows every layer.
void register_game_types();

}  // namespace wz::game
