// Mask look-ups walk the ancestors every time, so moving or switching a mask needs no bookkeeping.
#include "platform/ui/rect_mask.h"

#include <algorithm>

#include "platform/scene/game_object.h"

namespace wz {

namespace {

// A mask on an inactive object, or under an inactive ancestor, clips nothing.
bool masks(const GameObject& o) {
    RectMask* m = o.get_component<RectMask>();
    return m && m->enabled() && o.active_in_hierarchy();
}

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Without this test, spans 0..10 and 20..30 would give a width of -10. Rectangles that merely
    // touch count as empty too.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

bool RectMask::raycast_passes(Vec2 screen_point) const {
    return rect_transform().contains_screen_point(screen_point);
}

bool passes_masks(const GameObject& object, Vec2 screen_point) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (masks(*o) && !o->rect().contains_screen_point(screen_point)) return false;
    return true;
}

std::optional<Rect> clip_rect_for(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (!masks(*o)) continue;
        // For a rotated mask these bounds are larger than the mask itself, so a point inside the
        // clip can still fail passes_masks.
        Rect r = o->rect().world_bounds();
        clip = clip ? intersect(*clip, r) : r;
    }
    return clip;
}

}  // namespace wz
