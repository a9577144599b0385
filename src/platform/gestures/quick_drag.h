// Finger-follow drag: the element moves with the finger that pressed it, with start/move/end.
#pragma once

#include "platform/gestures/gesture.h"
#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"

namespace wz {

// What drag handlers read from QuickDrag::gesture(); after a drag ends it keeps the last values.
struct DragGesture {
    int finger = -1;
    Vec2 position;        // the finger, screen pixels
    Vec2 delta;           // since the previous drag event (the first: since the finger went down)
    Vec2 start_position;  // where the finger went down
};

// Takes a finger that goes down on the element or a child (the nearest QuickDrag up from the
// hit wins), or on nothing inside its rect. The drag starts once the finger is further than
// kDragThreshold from its down point; from then on every move puts the element at the finger
// minus the grab offset (by set_world_position, before on_drag goes out, so a listener that
// puts the element back wins for that frame). The press is not swallowed: a Button on the
// same object still clicks on release. Switching it off mid-drag ends the drag (on_drag_end
// goes out) and the finger lets go; it takes no finger again until a new one goes down.
class QuickDrag : public ComponentOf<QuickDrag, Gesture> {
public:
    // Off for drag receivers whose script moves the element itself.
    bool follow = true;
    // While following, the element stays wholly inside this object's rectangle (a scene's
    // panel, so nothing can be left where the scene is not): it slides along the edge the
    // finger went past.
    Ref<GameObject> keep_inside;
    // Each passes the dragged object.
    Event on_drag_start{ValueKind::Object};
    Event on_drag{ValueKind::Object};
    Event on_drag_end{ValueKind::Object};

    bool is_dragging() const { return state_->dragging; }
    const DragGesture& gesture() const { return state_->gesture; }

    bool take_finger(const FingerSample& finger, GameObject* hit) override;
    void finger_moved(const FingerSample& finger) override;
    void finger_released(const FingerSample& finger, bool cancelled) override;
    bool holds_fingers() const override { return state_->holding; }

protected:
    void let_go() override;

private:
    struct State {
        bool holding = false;
        bool dragging = false;
        Vec2 grab_offset;
        Vec2 last_event_position;
        DragGesture gesture;
    };
    void fire(Event& event);
    void end_drag();
    void keep_within(Rect area);

    FreshOnCopy<State> state_;
};

}  // namespace wz
