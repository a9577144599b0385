// Registers the gesture components (QuickDrag, Swipe, Pinch, LongPress, Tear) for layouts.
#pragma once

namespace wz {

class TypeRegistry;

// Call once per process.
void register_gesture_types(TypeRegistry& registry);

}  // namespace wz
