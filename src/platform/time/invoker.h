// Delayed calls of a component's handler by name; they die with the component.
#pragma once

#include <string_view>

#include "platform/time/timer_service.h"

namespace wz {

class Component;

class Invoker {
public:
    explicit Invoker(TimerService& timers) : timers_(timers) {}

    // Calls the reflected no-argument handler `method` of `target` after `delay` seconds.
    // Unknown handlers are reported at once, not when the delay runs out.
    TimerHandle invoke(Component& target, std::string_view method, double delay);
    void cancel(TimerHandle handle) { timers_.cancel(handle); }
    void cancel_all(Component& target);

private:
    TimerService& timers_;
};

}  // namespace wz
