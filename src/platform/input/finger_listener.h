// The interface through which Input feeds fingers to gesture components.
#pragma once

#include "platform/base/math.h"

namespace wz {

class GameObject;

// One finger as a gesture sees it at the moment of an event.
struct FingerSample {
    int finger = 0;
    Vec2 position;          // screen pixels, y up
    Vec2 delta;             // since this finger's previous event
    Vec2 start_position;    // where it went down
    double start_time = 0;  // game time when it went down
};

// Implemented by gesture components next to their Component base. Input offers every new finger
// to every active, enabled listener in tree order, after the finger's pointer events went out;
// the listeners that take it then hear of its moves and its release, each finger on its own.
class FingerListener {
public:
    virtual ~FingerListener() = default;
    // A finger went down; `hit` is what the raycast found there (null for nothing). Returns
    // whether the listener took the finger.
    virtual bool take_finger(const FingerSample& finger, GameObject* hit) = 0;
    // At most once per frame per finger, with the finger's latest position.
    virtual void finger_moved(const FingerSample& finger) {}
    // The finger came up (after a last move to where it came up) or was cancelled.
    virtual void finger_released(const FingerSample& finger, bool cancelled) {}
    // Once per frame after all of the frame's finger events, while the listener holds a finger
    // or released one this frame: time-based and two-finger measures are judged here.
    virtual void fingers_settled() {}
    // Whether the listener still follows any finger; Input stops settling it once it does not.
    virtual bool holds_fingers() const = 0;
};

}  // namespace wz
