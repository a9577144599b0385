// Marker for interactive controls, so the game can ask whether a finger is over one.
#pragma once

namespace wz {

// Buttons, toggles, sliders and text fields implement this next to their Component base.
// Input::is_over_control(point) is true when the topmost hit object, or one of its ancestors,
// carries an active, enabled control that accepts the pointer right now.
class PointerControl {
public:
    virtual ~PointerControl() = default;
    // A control that is switched off (not interactable) does not count.
    virtual bool accepts_pointer() const { return true; }
};

}  // namespace wz
