// Clears the fly triggers of an animator when its own animation says so (Level 51).
#pragma once

#include "platform/reflect/type_registry.h"

namespace wz::game {

// Triggers a level may have set but whose flight is over.
inline constexpr const char* kFlyLeftTrigger = "flyLeft";
inline constexpr const char* kFlyRightTrigger = "flyRight";

// Nothing in code calls ResetTrigger: an event of the animator's clip on the same object does.
class ResetAnimTrigger : public ComponentOf<ResetAnimTrigger> {
public:
    void ResetTrigger();
};

void register_reset_anim_trigger_type(TypeRegistry& registry);

}  // namespace wz::game
