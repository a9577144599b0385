// Timer bookkeeping: a small vector, since a scene has tens of pending timers, not thousands.
#include "platform/time/timer_service.h"

#include <algorithm>

#include "platform/time/clock.h"

namespace wz {
namespace {

// Frame times are sums of 1/60; a timer due at 0.4 s must not slip a frame for a rounding error.
constexpr double kDueSlack = 1e-6;
// A looping timer never fires more often than once a frame.
constexpr double kMinInterval = 1e-4;

}  // namespace

TimerHandle TimerService::after(double delay, std::function<void()> fn, const Object* owner) {
    uint64_t id = next_id_++;
    timers_.push_back({id, clock_.time() + std::max(0.0, delay), 0, clock_.frame(),
                       owner ? owner->id() : ObjectId{}, owner != nullptr, std::move(fn)});
    return {id};
}

TimerHandle TimerService::every(double interval, std::function<void()> fn, const Object* owner) {
    interval = std::max(kMinInterval, interval);
    uint64_t id = next_id_++;
    timers_.push_back({id, clock_.time() + interval, interval, clock_.frame(),
                       owner ? owner->id() : ObjectId{}, owner != nullptr, std::move(fn)});
    return {id};
}

void TimerService::cancel(TimerHandle handle) {
    std::erase_if(timers_, [&](const Timer& t) { return t.id == handle.id; });
}

bool TimerService::pending(TimerHandle handle) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id == handle.id; });
}

void TimerService::cancel_owned_by(ObjectId owner) {
    std::erase_if(timers_, [&](const Timer& t) { return t.owned && t.owner == owner; });
}

void TimerService::run_due() {
    const double now = clock_.time();
    const uint64_t frame = clock_.frame();
    std::erase_if(timers_, [](const Timer& t) { return t.owned && !ObjectDB::get(t.owner); });

    // Pick what is due now; callbacks may schedule or cancel timers, which the next frame sees.
    std::vector<uint64_t> due;
    std::vector<std::pair<double, uint64_t>> order;
    for (const Timer& t : timers_)
        if (t.scheduled_frame < frame && t.due <= now + kDueSlack) order.push_back({t.due, t.id});
    std::sort(order.begin(), order.end());

    for (auto [when, id] : order) {
        auto it = std::find_if(timers_.begin(), timers_.end(), [id = id](const Timer& t) { return t.id == id; });
        if (it == timers_.end()) continue;  // cancelled by an earlier callback
        if (it->owned && !ObjectDB::get(it->owner)) {
            timers_.erase(it);
            continue;
        }
        std::function<void()> fn = it->fn;
        if (it->interval > 0) {
            it->due += it->interval;
            if (it->due <= now + kDueSlack) it->due = now + it->interval;  // no catch-up bursts
        } else {
            timers_.erase(it);
        }
        fn();
    }
}

}  // namespace wz
