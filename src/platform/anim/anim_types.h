// Registration of the animation components with the reflection registry.
#pragma once

namespace wz {

class TypeRegistry;

// Registers Animator and TweenAnimation; safe to call more than once.
void register_anim_types(TypeRegistry& registry);

}  // namespace wz
