// Hit testing in reverse draw order, with clipping filters, and draw-order comparisons.
#include "platform/input/raycast.h"

#include <vector>

#include "platform/input/raycast_filter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphic.h"

namespace wz {

namespace {

// One active filter that rejects the point is enough, whatever the object's other filters say.
bool clipped(const GameObject& g, Vec2 p) {
    for (const auto& c : g.components()) {
        const RaycastFilter* filter = c->as_raycast_filter();
        if (filter && c->is_active_and_enabled() && !filter->raycast_passes(p)) return true;
    }
    return false;
}

bool catches(const GameObject& g, Vec2 p) {
    for (const auto& c : g.components()) {
        const Graphic* graphic = c->as_graphic();
        if (graphic && graphic->raycast_target && graphic->is_active_and_enabled() &&
            graphic->raycast(p))
            return true;
    }
    return false;
}

const GameObject* hit_in(const GameObject& g, Vec2 p) {
    // Tested before the children, so an inactive, dying or clipped object takes its whole subtree
    // out of the search.
    if (!g.active_in_hierarchy() || g.destroy_queued() || clipped(g, p)) return nullptr;
    // Runs from the last child to the first without the unsigned index going below zero: three
    // children give 2, 1, 0, and no children give no step.
    for (size_t i = g.child_count(); i-- > 0;)
        if (const GameObject* h = hit_in(*g.child(i), p)) return h;
    // The object itself comes last because its children are drawn over it.
    return catches(g, p) ? &g : nullptr;
}

// Root first, `g` last.
std::vector<const GameObject*> chain_of(const GameObject& g) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &g; o; o = o->parent()) chain.push_back(o);
    return {chain.rbegin(), chain.rend()};
}

}  // namespace

GameObject* raycast_tree(const GameObject& root, Vec2 point) {
    return const_cast<GameObject*>(hit_in(root, point));
}

GameObject* pointer_handler_object(GameObject* from, PointerEventMask kinds) {
    // The nearest object wins, even if an ancestor handles more of the kinds.
    for (GameObject* o = from; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->is_active_and_enabled() && (c->pointer_events() & kinds)) return o;
    return nullptr;
}

bool drawn_above(const GameObject& a, const GameObject& b) {
    if (&a == &b || a.is_descendant_of(&b) || b.is_descendant_of(&a)) return false;
    auto ca = chain_of(a);
    auto cb = chain_of(b);
    size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    // Neither is inside the other, so both chains go on past their last shared ancestor.
    if (i == 0 || i >= ca.size() || i >= cb.size()) return false;  // different trees
    // The siblings where the chains part decide. For root/A/x and root/B/y, with A at index 0 and
    // B at index 2, y is above x however deep either lies.
    return ca[i]->sibling_index() > cb[i]->sibling_index();
}

bool finger_reaches(const GameObject& element, Vec2 point, const GameObject* hit, bool anywhere) {
    if (hit && (hit == &element || hit->is_descendant_of(&element))) return true;
    // A hit that is an ancestor of the element is not above it, so it falls through to the
    // rectangle test, as a null hit does.
    if (hit && drawn_above(*hit, element)) return false;
    return anywhere || element.rect().contains_screen_point(point);
}

}  // namespace wz
