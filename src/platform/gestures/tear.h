// Tear recogniser: two fingers that went down on the element spread apart past a threshold.
#pragma once

#include "platform/gestures/gesture.h"
#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"

namespace wz {

// How much the two fingers' distance must grow, from when the second went down, to tear.
constexpr float kDefaultTearThreshold = 80.f;

// Takes the first two fingers that go down on the element (by finger_reaches, never from
// anywhere). When their distance has grown by more than `threshold`, on_tear goes out once; a
// new gesture starts when a finger lifts and a second one goes down again.
class Tear : public ComponentOf<Tear, Gesture> {
public:
    float threshold = kDefaultTearThreshold;
    Event on_tear;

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
        float start_spread = 0;
        bool torn = false;
    };
    void judge();

    FreshOnCopy<State> state_;
};

}  // namespace wz
