// Game time: advanced only by the engine's frame step, scaled by the time scale (0 freezes it).
#pragma once

#include <cstdint>

namespace wz {

class Clock {
public:
    // Game time in seconds since the engine started, following the time scale.
    double time() const { return time_; }
    // Real time in seconds since start, whatever the time scale.
    double unscaled_time() const { return unscaled_; }
    // Scaled length of the current frame.
    float delta_time() const { return delta_; }
    float unscaled_delta_time() const { return unscaled_delta_; }
    uint64_t frame() const { return frame_; }

    float time_scale() const { return scale_; }
    void set_time_scale(float scale) { scale_ = scale < 0 ? 0 : scale; }

    void advance(float dt) {
        ++frame_;
        unscaled_delta_ = dt;
        delta_ = dt * scale_;
        time_ += delta_;
        unscaled_ += dt;
    }

private:
    double time_ = 0;
    double unscaled_ = 0;
    float delta_ = 0;
    float unscaled_delta_ = 0;
    float scale_ = 1;
    uint64_t frame_ = 0;
};

}  // namespace wz
