// The animation components' layout fields and the handlers events and scripts may name.
#include "platform/anim/anim_types.h"

#include "platform/anim/animator.h"
#include "platform/anim/tween_animation.h"
#include "platform/reflect/type_registry.h"

namespace wz {

// Tells the reflection registry which members of the two animation components can be reached by
// name, as fields or as handlers. Looking up Animator alone is enough to detect a repeated call,
// because both types are always added together here; a component added to this function is covered
// by the same check.
void register_anim_types(TypeRegistry& registry) {
    if (registry.find(std::type_index(typeid(Animator)))) return;
    // These three handlers take a name as their argument, so a clip's own events, which call only
    // handlers without arguments, pass them over.
    registry.add<Animator>("Animator")
        .field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .field("keep_state_on_disable", &Animator::keep_state_on_disable)
        .handler("set_trigger", &Animator::set_trigger)
        .handler("reset_trigger", &Animator::reset_trigger)
        .handler("play", &Animator::play);
    registry.add<TweenAnimation>("TweenAnimation")
        .field("kind", &TweenAnimation::kind)
        .field("to", &TweenAnimation::to)
        .field("to_alpha", &TweenAnimation::to_alpha)
        .field("to_color", &TweenAnimation::to_color)
        .field("duration", &TweenAnimation::duration)
        .field("delay", &TweenAnimation::delay)
        .field("ease", &TweenAnimation::ease)
        .field("loops", &TweenAnimation::loops)
        .field("loop_type", &TweenAnimation::loop_type)
        .field("relative", &TweenAnimation::relative)
        .field("replay_on_enable", &TweenAnimation::replay_on_enable)
        .field("autoplay", &TweenAnimation::autoplay)
        .field("autokill", &TweenAnimation::autokill)
        .field("on_complete", &TweenAnimation::on_complete)
        .handler("play", &TweenAnimation::play)
        .handler("pause", &TweenAnimation::pause)
        .handler("restart", &TweenAnimation::restart)
        .handler("rewind", &TweenAnimation::rewind);
}

}  // namespace wz
