// Pinch recogniser: two fingers closing or spreading, with the scale factor of each change.
#pragma once

#include "platform/gestures/gesture.h"
#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"

namespace wz {

// How much the distance between the fingers must change before it counts as a pinch, so two
// fingers merely held do not pinch.
constexpr float kDefaultPinchThreshold = 10.f;

// Takes the first two fingers that reach it (anywhere, or only from inside its rect when
// `anywhere` is off). Once their distance has changed by more than `threshold`, every frame in
// which it changes sends on_pinch; when either finger comes up, on_pinch_end. A finger that
// stays can pinch again with a new second finger. Switching it off abandons the pinch.
class Pinch : public ComponentOf<Pinch, Gesture> {
public:
    bool anywhere = true;
    float threshold = kDefaultPinchThreshold;
    Event on_pinch;
    Event on_pinch_end;

    bool is_pinching() const { return state_->pinching; }
    // Distance now over distance at the previous on_pinch (above 1 spreads, below 1 closes).
    float scale() const { return state_->scale; }
    // Distance now over distance when the second finger went down.
    float total_scale() const;

    bool take_finger(const FingerSample& finger, GameObject* hit) override;
    void finger_moved(const FingerSample& finger) override;
    void finger_released(const FingerSample& finger, bool cancelled) override;
    void fingers_settled() override { judge(); }
    bool holds_fingers() const override { return !state_->fingers.empty(); }

protected:
    void let_go() override;

private:
    struct State {
        FingerPair fingers;
        bool pinching = false;
        float start_spread = 0;
        float last_spread = 0;
        float scale = 1;
    };
    void judge();

    FreshOnCopy<State> state_;
};

}  // namespace wz
