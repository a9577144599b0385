// Swipe: the start threshold, per-move swiping events and the finger count at the end.
#include "platform/gestures/swipe.h"

#include <cmath>

#include "platform/input/input.h"

namespace wz {

// Turns the movement of several watched fingers into one swipe at a time. Fingers join the watched
// list when they go down; the first to pass the threshold becomes the swiping finger, and only its
// moves update position and delta until it lifts, is cancelled or let_go() clears the list. The
// stored start and position outlive the swipe, so the direction can still be read afterwards.
SwipeDirection Swipe::direction() const {
    Vec2 d = state_->position - state_->start;
    if (d.x == 0 && d.y == 0) return SwipeDirection::None;
    // Ties go sideways: a movement of (30, -30) is Right.
    if (std::fabs(d.x) >= std::fabs(d.y))
        return d.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return d.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

Swipe::Watched* Swipe::watched(int finger) {
    for (Watched& w : state_->watched)
        if (w.finger == finger) return &w;
    return nullptr;
}

bool Swipe::take_finger(const FingerSample& finger, GameObject* hit) {
    if (watched(finger.finger) || !reaches(finger, hit, anywhere)) return false;
    state_->watched.push_back({finger.finger, finger.start_position});
    return true;
}

void Swipe::finger_moved(const FingerSample& finger) {
    State& s = *state_;
    Watched* w = watched(finger.finger);
    if (!w) return;
    if (!s.swiping) {
        if (distance(finger.position, w->start) <= threshold) return;
        s.swiping = true;
        s.finger = finger.finger;
        s.start = s.last_event_position = w->start;
        s.position = finger.position;
        // on_swipe_start sees a zero delta and on_swiping then gets the whole distance: down at x
        // 100 and now at 130 gives 30.
        s.delta = {};
        on_swipe_start.invoke();
        if (!s.swiping || s.finger != finger.finger) return;  // switched off meanwhile
    }
    if (finger.finger != s.finger) return;
    s.position = finger.position;
    s.delta = s.position - s.last_event_position;
    s.last_event_position = s.position;
    on_swiping.invoke();
}

void Swipe::finger_released(const FingerSample& finger, bool cancelled) {
    State& s = *state_;
    if (!watched(finger.finger)) return;
    std::erase_if(s.watched, [&](const Watched& w) { return w.finger == finger.finger; });
    if (!s.swiping || finger.finger != s.finger) return;
    s.swiping = false;
    s.finger = -1;
    if (cancelled) return;
    // Ended touches stay in Input until end_frame(), so a two-finger swipe counts 2 here although
    // one finger has just lifted.
    Input* in = input();
    s.end_finger_count = in ? in->touch_count() : 1;
    on_swipe_end.invoke();
}

void Swipe::let_go() {
    state_->watched.clear();
    state_->finger = -1;
    state_->swiping = false;
}

}  // namespace wz
