// The meta-game's component families: challenges, achievements, Christmas, skins, daily sign-in.
#pragma once

namespace wz {
class TypeRegistry;
}

namespace wz::game {

void register_meta_game_types(TypeRegistry& registry);
void reset_meta_game_class_state();

}  // namespace wz::game
