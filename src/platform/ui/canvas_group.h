// A group setting for a whole subtree: opacity multiplier, interactivity and pointer blocking.
#pragma once

#include "platform/reflect/type_registry.h"

namespace wz {

class GameObject;

// Affects the object it sits on and every descendant; nested groups multiply their alpha and
// any group that says no to interaction or raycasts wins.
class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocks_raycasts = true;
};

// The product of the alphas of the enabled groups on `object` and its ancestors; the renderer
// multiplies each graphic's colour alpha by it.
float group_alpha(const GameObject& object);
// False when an enabled group on `object` or an ancestor switches interaction off; widgets
// consult it in their interactable check.
bool groups_allow_interaction(const GameObject& object);
// False when an enabled group on `object` or an ancestor lets pointers pass through; the input
// layer's raycast skips such graphics.
bool groups_block_raycasts(const GameObject& object);

}  // namespace wz
