// Gesture tests' shared set-up: the gesture types registered once, and an event counter.
#pragma once

#include "../input/input_test_support.h"
#include "platform/gestures/register_gestures.h"
#include "platform/reflect/event.h"

namespace wz::testing_support {

inline void register_gestures_once() {
    register_block();
    // The engine-wide registration may already include them.
    if (!TypeRegistry::instance().find("QuickDrag"))
        register_gesture_types(TypeRegistry::instance());
}

// Counts how often an event went out.
struct Counter {
    int count = 0;
    void watch(Event& e) {
        e.add_listener([this] { ++count; });
    }
};

class GestureFixture : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        register_gestures_once();
    }
};

}  // namespace wz::testing_support
