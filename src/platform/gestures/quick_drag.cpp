// QuickDrag: following the finger, the drag threshold and ending the drag when switched off.
#include "platform/gestures/quick_drag.h"

#include "platform/input/pointer_dispatch.h"
#include "platform/scene/game_object.h"

namespace wz {

// Lets one finger at a time carry the element. A taken press only records the grab offset and
// positions; moves fire nothing until the finger passes the threshold, then each one places the
// element and sends events. Release and switching off both finish through end_drag().
bool QuickDrag::take_finger(const FingerSample& finger, GameObject* hit) {
    State& s = *state_;
    if (s.holding || !reaches(finger, hit, false)) return false;
    // A draggable child inside a draggable parent moves alone.
    if (hit && hit->is_descendant_of(game_object()))
        for (GameObject* o = hit; o != game_object(); o = o->parent()) {
            // The walk stops below this object, and a disabled inner drag does not block the outer
            // one.
            auto* inner = o->get_component<QuickDrag>();
            if (inner && inner->is_active_and_enabled()) return false;
        }
    s.holding = true;
    s.dragging = false;
    // Keeps the grabbed spot under the finger: pressed at x 110 on an element at 100, the offset
    // is 10, so a finger at 150 puts it at 140.
    s.grab_offset = finger.position - rect_transform().world_position();
    s.last_event_position = finger.position;
    s.gesture = {finger.finger, finger.position, {}, finger.start_position};
    return true;
}

void QuickDrag::fire(Event& event) {
    event.invoke(Value(game_object()->id()));
}

// An element larger than the area along an axis is held at the area's low edge.
void QuickDrag::keep_within(Rect area) {
    RectTransform& rt = rect_transform();
    const Rect b = rt.world_bounds();
    auto pull = [](float low, float size, float area_low, float area_size) {
        if (low < area_low || size > area_size) return area_low - low;
        if (low + size > area_low + area_size) return area_low + area_size - (low + size);
        return 0.f;
    };
    const Vec2 shift{pull(b.x, b.w, area.x, area.w), pull(b.y, b.h, area.y, area.h)};
    if (shift != Vec2{}) rt.set_world_position(rt.world_position() + shift);
}

void QuickDrag::finger_moved(const FingerSample& finger) {
    State& s = *state_;
    if (!s.holding || finger.finger != s.gesture.finger) return;
    s.gesture.position = finger.position;
    bool starting = false;
    if (!s.dragging) {
        if (distance(finger.position, s.gesture.start_position) <= kDragThreshold) return;
        s.dragging = starting = true;
    }
    s.gesture.delta = finger.position - s.last_event_position;
    s.last_event_position = finger.position;
    if (follow) {
        rect_transform().set_world_position(finger.position - s.grab_offset);
        if (GameObject* area = keep_inside.get()) keep_within(area->rect().world_bounds());
    }
    // The move that starts the drag is also its first move, with the same delta.
    if (starting) {
        fire(on_drag_start);
        if (!s.dragging) return;  // a listener switched us off
    }
    fire(on_drag);
}

void QuickDrag::end_drag() {
    State& s = *state_;
    bool was_dragging = s.dragging;
    // Both flags drop before the event, so a listener that switches the component off finds
    // nothing held in let_go() and no second end goes out.
    s.holding = false;
    s.dragging = false;
    if (was_dragging) {
        s.gesture.delta = s.gesture.position - s.last_event_position;
        s.last_event_position = s.gesture.position;
        fire(on_drag_end);
    }
}

void QuickDrag::finger_released(const FingerSample& finger, bool cancelled) {
    if (!state_->holding || finger.finger != state_->gesture.finger) return;
    state_->gesture.position = finger.position;
    end_drag();
}

void QuickDrag::let_go() {
    if (!state_->holding) return;
    if (going_away()) {
        state_->holding = state_->dragging = false;
        return;
    }
    end_drag();
}

}  // namespace wz
