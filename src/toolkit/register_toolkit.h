// The reusable level components: their registration and their class-wide state.
#pragma once

namespace wz {
class TypeRegistry;
}

namespace wz::game {

// Registers every toolkit component (and the engine's Canvas, if nobody has yet). DragLimit
// registers on its own (register_drag_limit_type).
void register_toolkit_types(TypeRegistry& registry);

// Back to a fresh process: hole lists, the level fields the hold buttons write.
void reset_toolkit_class_state();

}  // namespace wz::game
