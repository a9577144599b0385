// Hit testing against the drawn tree, and the draw-order questions pointer routing asks.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/pointer_event.h"

namespace wz {

class GameObject;

// The topmost object under `point` that has an active, enabled Graphic with raycast_target set
// whose raycast() accepts the point. Later siblings and deeper children are on top, as drawn;
// an active RaycastFilter that rejects the point hides its object and subtree. Null when
// nothing is hit.
GameObject* raycast_tree(const GameObject& root, Vec2 point);

// The object that handles pointer events of `kinds` for a hit on `from`: `from` itself or its
// nearest ancestor with an active, enabled component whose pointer_events() has any of them.
GameObject* pointer_handler_object(GameObject* from, PointerEventMask kinds);

// Whether `a` is drawn over `b` without being part of it: later in draw order and not in b's
// subtree. An ancestor of b is drawn under it.
bool drawn_above(const GameObject& a, const GameObject& b);

// The rule by which gestures take fingers. A finger that went down at `point` and hit `hit`
// reaches `element` when the hit is the element or inside it; or when nothing drawn above the
// element caught it (the hit is null, or lies beneath the element) and the point is inside the
// element's rect, or `anywhere` is set. So anything on top — a button, the full-screen input
// mask — keeps the finger from gestures under it.
bool finger_reaches(const GameObject& element, Vec2 point, const GameObject* hit, bool anywhere);

}  // namespace wz
