// A rectangular mask: descendants are drawn and hit only inside the masking object's rectangle.
#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/input/raycast_filter.h"
#include "platform/reflect/type_registry.h"

namespace wz {

class GameObject;

// Works while enabled on an active object; switching the component off shows the whole subtree
// again. The mask clips its own object too, which changes nothing for its own rectangle.
class RectMask : public ComponentOf<RectMask>, public RaycastFilter {
public:
    // The input layer's raycast asks every active mask above a hit through this.
    bool raycast_passes(Vec2 screen_point) const override;
};

// Hooks for the renderer and the input layer.
//
// Whether `screen_point` lies inside every enabled mask on `object` and its ancestors (exact,
// rotation included). The input layer asks this before a graphic counts as hit.
bool passes_masks(const GameObject& object, Vec2 screen_point);
// The screen rectangle `object` is clipped to: the intersection of the axis-aligned screen
// bounds of every enabled mask on it and its ancestors, or nothing when no mask applies. An
// empty intersection comes back with zero width and height (draw nothing).
std::optional<Rect> clip_rect_for(const GameObject& object);

}  // namespace wz
