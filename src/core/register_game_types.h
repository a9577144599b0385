// Registering every component type of the game (and the engine's) with the reflection registry.
#pragma once

namespace wz::game {

// Once per process; later calls do nothing.
void register_game_types();

}  // namespace wz::game
