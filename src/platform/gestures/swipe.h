// Swipe recogniser: continuous swiping moves once past a threshold, then a swipe-end event.
#pragma once

#include <vector>

#include "platform/gestures/gesture.h"
#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"

namespace wz {

// How far a finger travels before its movement counts as a swipe.
constexpr float kDefaultSwipeThreshold = 20.f;

enum class SwipeDirection { None, Left, Right, Up, Down };

// Watches every finger that reaches it (anywhere on screen, or only from inside its rect when
// `anywhere` is off; finger_reaches decides), and swipes with one at a time: the first that
// gets further than `threshold` from its down point while no swipe is going on. Then
// on_swipe_start goes out, on_swiping on that move and every later one (at most one a
// frame), and on_swipe_end when that finger comes up. So a finger held still elsewhere does
// not stop another from swiping. A cancelled finger, or switching the component off, abandons
// the swipe without an end.
class Swipe : public ComponentOf<Swipe, Gesture> {
public:
    bool anywhere = true;
    float threshold = kDefaultSwipeThreshold;
    Event on_swipe_start;
    Event on_swiping;
    Event on_swipe_end;

    bool is_swiping() const { return state_->swiping; }
    Vec2 position() const { return state_->position; }
    Vec2 start_position() const { return state_->start; }
    // Movement since the previous swiping event.
    Vec2 delta() const { return state_->delta; }
    // The main direction from the start to now (or to where the last swipe ended).
    SwipeDirection direction() const;
    // Touches on the screen when the last swipe ended, the lifting finger included.
    int finger_count() const { return state_->end_finger_count; }

    bool take_finger(const FingerSample& finger, GameObject* hit) override;
    void finger_moved(const FingerSample& finger) override;
    void finger_released(const FingerSample& finger, bool cancelled) override;
    bool holds_fingers() const override { return !state_->watched.empty(); }

protected:
    void let_go() override;

private:
    struct Watched {
        int finger;
        Vec2 start;
    };
    struct State {
        std::vector<Watched> watched;
        int finger = -1;  // the one swiping
        bool swiping = false;
        Vec2 start, position, last_event_position, delta;
        int end_finger_count = 0;
    };
    Watched* watched(int finger);
    FreshOnCopy<State> state_;
};

}  // namespace wz
