// The timer service: one-shot and looping callbacks in game time, optionally owned by an object.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/handle.h"

namespace wz {

class Clock;

// Zero never names a timer, so a default handle is "no timer".
struct TimerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TimerHandle&) const = default;
};

class TimerService {
public:
    explicit TimerService(const Clock& clock) : clock_(clock) {}

    // Runs `fn` once, `delay` seconds of game time from now, in the first frame whose time
    // reaches it and never in the frame that scheduled it (a delay of 0 means the next frame).
    // With an owner, the callback is dropped if the owner is destroyed first.
    TimerHandle after(double delay, std::function<void()> fn, const Object* owner = nullptr);
    // Runs `fn` every `interval` seconds until cancelled (or its owner is destroyed).
    TimerHandle every(double interval, std::function<void()> fn, const Object* owner = nullptr);
    void cancel(TimerHandle handle);
    bool pending(TimerHandle handle) const;
    // Drops every timer owned by `owner` at once.
    void cancel_owned_by(ObjectId owner);
    size_t size() const { return timers_.size(); }

    // Frame phase: runs what is due, in due order, ties in scheduling order.
    void run_due();

private:
    struct Timer {
        uint64_t id;
        double due;
        double interval;  // 0 for one-shot
        uint64_t scheduled_frame;
        ObjectId owner;
        bool owned;
        std::function<void()> fn;
    };

    const Clock& clock_;
    std::vector<Timer> timers_;
    uint64_t next_id_ = 1;
};

}  // namespace wz
