// Frame pacing for the window: a steady frame rate that never races to catch up after a stall.
#pragma once

namespace wz {

// Times are in seconds on any steady clock. Each frame waits for its deadline; a frame that
// finishes late starts the next period from the moment it finished, so one stall (a level
// loading, the window being dragged) costs one late frame instead of a burst of quick ones that
// would replay game time faster than the player can see.
class FramePacer {
public:
    explicit FramePacer(double period) : period_(period) {}

    // The frame loop starts at `now`.
    void start(double now) { deadline_ = now + period_; }

    // How long to wait at `now`, when a frame has just been presented, before the next begins.
    double wait_after(double now) {
        if (now >= deadline_) {
            deadline_ = now + period_;
            return 0;
        }
        double wait = deadline_ - now;
        deadline_ += period_;
        return wait;
    }

    double period() const { return period_; }

private:
    double period_;
    double deadline_ = 0;
};

}  // namespace wz
