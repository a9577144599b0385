// The level-select screens beyond the classic grid, its centring, and the loading screen.
#pragma once

namespace wz {
class TypeRegistry;
}

namespace wz::game {

// ChaLevelSelect1 ... ChaLevelSelect5, ChristmasLevelSelect, ScrollCenterOnItem, AsyncLoadScene.
void register_flow_screen_types(TypeRegistry& registry);
void reset_flow_screen_class_state();

}  // namespace wz::game
