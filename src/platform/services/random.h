// The engine's seeded random source: the same numbers for the same seed on every platform.
#pragma once

#include <cstdint>

namespace wz {

// PCG32 (XSH-RR) with the distribution maths done here, because the standard library's
// distributions give different numbers on different standard libraries.
class Random {
  public:
    static constexpr uint64_t kDefaultSeed = 42;

    explicit Random(uint64_t seed = kDefaultSeed) { this->seed(seed); }
    void seed(uint64_t seed);

    uint32_t next_u32();
    // An int in [min_inclusive, max_exclusive). An empty span gives min_inclusive; a reversed
    // one counts down from min_inclusive, staying above max_exclusive.
    int range(int min_inclusive, int max_exclusive);
    // A float in [min, max], both ends included.
    float range(float min, float max);
    // A float in [0, 1).
    float value();

  private:
    // Below `bound` without modulo bias; bound must not be 0.
    uint32_t below(uint32_t bound);

    uint64_t state_ = 0;
};

}  // namespace wz
