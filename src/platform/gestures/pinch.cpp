// Pinch: the start threshold, the per-frame scale factor and the end when a finger lifts.
#include "platform/gestures/pinch.h"

#include <cmath>

namespace wz {

// Follows two fingers and reports each change in their distance as a factor. Taking the second
// finger sets the baseline, moves only store positions, and judge() compares the distances once
// the fingers settle or one lifts. Handlers may switch the component off, which clears the shared
// state in the middle of a call.
float Pinch::total_scale() const {
    const State& s = *state_;
    return s.start_spread > 0 ? s.last_spread / s.start_spread : 1.f;
}

bool Pinch::take_finger(const FingerSample& finger, GameObject* hit) {
    State& s = *state_;
    if (s.fingers.full() || !reaches(finger, hit, anywhere)) return false;
    s.fingers.add(finger.finger, finger.position);
    if (s.fingers.full()) {
        s.pinching = false;
        s.start_spread = s.last_spread = s.fingers.spread();
        s.scale = 1;
    }
    return true;
}

void Pinch::finger_moved(const FingerSample& finger) {
    state_->fingers.update(finger.finger, finger.position);
}

void Pinch::judge() {
    State& s = *state_;
    if (!s.fingers.full()) return;
    float spread = s.fingers.spread();
    if (!s.pinching) {
        // From 100 with threshold 10, a spread of 110 is still no pinch. 112 starts one with scale
        // 1.12, and 126 next gives 1.125, for a total of 1.26.
        if (std::fabs(spread - s.start_spread) <= threshold) return;
        s.pinching = true;
    }
    if (spread == s.last_spread || s.last_spread <= 0) return;
    s.scale = spread / s.last_spread;
    // Stored before the event, so handlers read a total_scale() that matches scale().
    s.last_spread = spread;
    on_pinch.invoke();
}

void Pinch::finger_released(const FingerSample& finger, bool cancelled) {
    State& s = *state_;
    if (!s.fingers.has(finger.finger)) return;
    s.fingers.update(finger.finger, finger.position);
    if (!cancelled) judge();  // a last change made in the same frame as the lift
    if (!state_->fingers.has(finger.finger)) return;  // switched off meanwhile
    s.fingers.remove(finger.finger);
    bool was_pinching = s.pinching;
    // Cleared before the event, so is_pinching() is already false for its handlers.
    s.pinching = false;
    if (was_pinching && !cancelled) on_pinch_end.invoke();
}

void Pinch::let_go() {
    state_->fingers.clear();
    state_->pinching = false;
}

}  // namespace wz
