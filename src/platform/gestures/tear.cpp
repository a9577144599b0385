// Tear: measuring the spread of two fingers from the moment both are down.
#include "platform/gestures/tear.h"

namespace wz {

// Follows a pair of fingers and fires once when their spread has grown enough. Moves only store
// positions; judge() compares after the frame's events, so the moves of both fingers count
// together.
bool Tear::take_finger(const FingerSample& finger, GameObject* hit) {
    State& s = *state_;
    if (s.fingers.full() || !reaches(finger, hit, false)) return false;
    s.fingers.add(finger.finger, finger.position);
    if (s.fingers.full()) {
        s.start_spread = s.fingers.spread();
        s.torn = false;
    }
    return true;
}

void Tear::finger_moved(const FingerSample& finger) {
    state_->fingers.update(finger.finger, finger.position);
}

void Tear::judge() {
    State& s = *state_;
    if (!s.fingers.full() || s.torn) return;
    // With a start spread of 100 and a threshold of 80, a spread of 180 is not enough and 181
    // tears.
    if (s.fingers.spread() - s.start_spread <= threshold) return;
    s.torn = true;
    on_tear.invoke();
}

void Tear::finger_released(const FingerSample& finger, bool cancelled) {
    State& s = *state_;
    if (!s.fingers.has(finger.finger)) return;
    s.fingers.update(finger.finger, finger.position);
    // Judged before the removal, because judge() needs both fingers and the frame's settle comes
    // too late for that.
    if (!cancelled) judge();
    state_->fingers.remove(finger.finger);
}

void Tear::let_go() {
    state_->fingers.clear();
}

}  // namespace wz
