// LongPress: timing a still finger in game time.
#include "platform/gestures/long_press.h"

namespace wz {

namespace {
// Frame times are sums of 1/60 s; a hold of exactly the duration must not slip a frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool LongPress::take_finger(const FingerSample& finger, GameObject* hit) {
    State& s = *state_;
    if (s.finger >= 0 || !reaches(finger, hit, false)) return false;
    s = {finger.finger, finger.start_position, finger.start_time, false};
    return true;
}

void LongPress::finger_moved(const FingerSample& finger) {
    State& s = *state_;
    if (finger.finger == s.finger && distance(finger.position, s.start) > kLongPressSlop)
        s.finger = -1;
}

void LongPress::finger_released(const FingerSample& finger, bool cancelled) {
    if (finger.finger == state_->finger) state_->finger = -1;
}

void LongPress::fingers_settled() {
    State& s = *state_;
    if (s.finger < 0 || s.fired || now() - s.start_time + kTimeSlack < duration) return;
    s.fired = true;
    on_long_press.invoke();
}

}  // namespace wz
