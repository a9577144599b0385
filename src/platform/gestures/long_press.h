// Long-press recogniser: a finger held still on the element for a while.
#pragma once

#include "platform/gestures/gesture.h"
#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"

namespace wz {

constexpr float kDefaultLongPressDuration = 1.f;  // seconds of game time
// A finger that wanders further than a drag would start is dragging, not holding.
constexpr float kLongPressSlop = 10.f;

// Takes one finger at a time that goes down on the element (by finger_reaches). When it has
// been held for `duration` seconds without moving more than kLongPressSlop from its down point,
// on_long_press goes out, once for that press.
class LongPress : public ComponentOf<LongPress, Gesture> {
public:
    float duration = kDefaultLongPressDuration;
    Event on_long_press;

    bool take_finger(const FingerSample& finger, GameObject* hit) override;
    void finger_moved(const FingerSample& finger) override;
    void finger_released(const FingerSample& finger, bool cancelled) override;
    void fingers_settled() override;
    bool holds_fingers() const override { return state_->finger >= 0; }

protected:
    void let_go() override { state_->finger = -1; }

private:
    struct State {
        int finger = -1;
        Vec2 start;
        double start_time = 0;
        bool fired = false;
    };
    FreshOnCopy<State> state_;
};

}  // namespace wz
