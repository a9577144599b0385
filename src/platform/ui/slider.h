// A horizontal slider (left to right): the pointer's x along the track sets the value.
#pragma once

#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/selectable.h"

namespace wz {

class GameObject;

// The track is the parent of handle_rect (or of fill_rect when there is no handle, or the slider
// itself when there is neither): its left edge is min_value, its right edge max_value. A press
// anywhere on the slider jumps the value to the pointer; dragging follows it.
//
// The fill's anchors stretch from the track's left edge to the value, the handle's anchors sit
// at the value, as a layout expects when it lays these out on the track.
class Slider : public ComponentOf<Slider, Selectable> {
public:
    float value = 0;
    float min_value = 0;
    float max_value = 1;
    bool whole_numbers = false;
    Ref<GameObject> fill_rect;
    Ref<GameObject> handle_rect;
    Event on_value_changed{ValueKind::Float};
    // Raised with the value when a drag that began on the slider ends, so a handler can react to
    // "released at this value". Named after the drag phase; the pointer virtual of the same name
    // is handled by Selectable and reaches this class as drag_ended().
    Event on_end_drag{ValueKind::Float};

    // Clamped to the range and rounded when whole_numbers; raises on_value_changed only when the
    // value actually changes.
    void set_value(float v);
    void set_value_without_notify(float v);
    float normalized_value() const;
    void set_normalized_value(float t);

    PointerEventMask pointer_events() const override;
    void on_pointer_down(PointerEvent& e) override;

protected:
    void drag_began(PointerEvent& e) override;
    void dragged(PointerEvent& e) override;
    void drag_ended(PointerEvent& e) override;
    void on_enable() override;
    // A value or range written straight into the fields shows (clamped) without the event.
    void update(float dt) override;

private:
    struct State {
        bool dragging = false;
        bool shown = false;
        float shown_value = 0;
    };

    float constrained(float v) const;
    void set_from_pointer(Vec2 screen_point);
    GameObject* track() const;
    void show_value();

    FreshOnCopy<State> drag_;
};

}  // namespace wz
