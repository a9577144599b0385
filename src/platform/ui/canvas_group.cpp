// Group look-ups walk the ancestors, so a group takes effect the moment it is changed.
#include "platform/ui/canvas_group.h"

#include "platform/scene/game_object.h"

namespace wz {

namespace {

// Walks from `object` itself up to the root, nearest group first. Only enabled() is asked here,
// not whether the group's object is active.
template <class Fn>
void for_each_group(const GameObject& object, Fn&& fn) {
    if (CanvasGroup::live_count() == 0) return;
    for (const GameObject* o = &object; o; o = o->parent())
        for (CanvasGroup* g : o->get_components<CanvasGroup>())
            if (g->enabled()) fn(*g);
}

}  // namespace

float group_alpha(const GameObject& object) {
    // Starts at 1, so an object under no group keeps its opacity; groups of 0.5 and 0.4 give 0.2.
    // Nothing clamps the product.
    float alpha = 1;
    for_each_group(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool groups_allow_interaction(const GameObject& object) {
    bool allow = true;
    // The flags are ANDed, so a nearer group cannot switch back on what an ancestor switched off.
    for_each_group(object, [&](const CanvasGroup& g) { allow = allow && g.interactable; });
    return allow;
}

bool groups_block_raycasts(const GameObject& object) {
    bool block = true;
    for_each_group(object, [&](const CanvasGroup& g) { block = block && g.blocks_raycasts; });
    return block;
}

}  // namespace wz
