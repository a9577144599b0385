// A group setting for a whole subtree: opacity multiplier, interactivity and pointer blocking.
#pragma once

#include "platform/reflect/type_registry.h"

namespace wz {

class GameObject;

// Affects the object it sits on and every descendant; nested groups multiply their alpha and
// any group that says no to interaction or raycasts wins.
class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    CanvasGroup() { ++live_; }
    CanvasGroup(const CanvasGroup& o) : ComponentOf(o), alpha(o.alpha), interactable(o.interactable), blocks_raycasts(o.blocks_raycasts) { ++live_; }
    ~CanvasGroup() override { --live_; }

    float alpha = 1;
    bool interactable = true;
    bool blocks_raycasts = true;

    // Groups are rare, and widgets ask about them every frame: with none alive, skip the walk.
    static int live_count() { return live_; }

private:
    static inline int live_ = 0;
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
