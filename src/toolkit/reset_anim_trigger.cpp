// ResetAnimTrigger: resets the two fly triggers on the animator beside it.
#include "toolkit/reset_anim_trigger.h"

#include "platform/anim/animator.h"
#include "platform/scene/game_object.h"

namespace wz::game {

void ResetAnimTrigger::ResetTrigger() {
    Animator* animator = game_object()->get_component<Animator>();
    if (!animator) return;
    animator->reset_trigger(kFlyLeftTrigger);
    animator->reset_trigger(kFlyRightTrigger);
}

void register_reset_anim_trigger_type(TypeRegistry& r) {
    r.add<ResetAnimTrigger>("ResetAnimTrigger")
        .handler("ResetTrigger", &ResetAnimTrigger::ResetTrigger);
}

}  // namespace wz::game
