// The raw input a front end or the play-script player hands to the engine, one event at a time.
#pragma once

#include <string>
#include <utility>

#include "platform/base/math.h"

namespace wz {

enum class InputEventKind {
    FingerDown,
    FingerMove,  // also the mouse moving with no button held (finger 0 hovering)
    FingerUp,
    FingerCancel,  // the system took the finger away: no click, no swipe end
    KeyDown,
    KeyUp,
    Text,          // UTF-8 typed into whatever text field has the keyboard
    Acceleration,  // in g, on the phone's axes
    FocusLost,
    FocusGained,
};

// Positions are logical screen pixels, origin bottom-left, y up. Finger 0 is the mouse or the
// first touch; the front end keeps a finger's id for as long as it stays down.
struct InputEvent {
    InputEventKind kind = InputEventKind::FingerMove;
    int finger = 0;
    Vec2 position;
    std::string text;  // the key name for key events (see keys.h), the characters for Text
    Vec3 acceleration;

    static InputEvent finger_down(int finger, Vec2 position) {
        return {InputEventKind::FingerDown, finger, position, {}, {}};
    }
    static InputEvent finger_move(int finger, Vec2 position) {
        return {InputEventKind::FingerMove, finger, position, {}, {}};
    }
    static InputEvent finger_up(int finger, Vec2 position) {
        return {InputEventKind::FingerUp, finger, position, {}, {}};
    }
    static InputEvent finger_cancel(int finger) {
        return {InputEventKind::FingerCancel, finger, {}, {}, {}};
    }
    static InputEvent key_down(std::string name) {
        return {InputEventKind::KeyDown, 0, {}, std::move(name), {}};
    }
    static InputEvent key_up(std::string name) {
        return {InputEventKind::KeyUp, 0, {}, std::move(name), {}};
    }
    static InputEvent typed(std::string utf8) {
        return {InputEventKind::Text, 0, {}, std::move(utf8), {}};
    }
    static InputEvent tilt(Vec3 g) { return {InputEventKind::Acceleration, 0, {}, {}, g}; }
    static InputEvent focus(bool gained) {
        return {gained ? InputEventKind::FocusGained : InputEventKind::FocusLost, 0, {}, {}, {}};
    }
};

}  // namespace wz
