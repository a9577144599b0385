// PCG32 generation and the bounded int / float maths built on it.
#include "platform/services/random.h"

#include <algorithm>

namespace wz {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// The reference implementation's demo stream, so seed 42 reproduces its published numbers.
constexpr uint64_t kStream = 54;
constexpr uint64_t kIncrement = (kStream << 1u) | 1u;
constexpr int kFloatMantissaBits = 24;
constexpr int kDroppedBits = 32 - kFloatMantissaBits;
constexpr double kMantissaSteps = double(1u << kFloatMantissaBits);

}  // namespace

void Random::seed(uint64_t seed) {
    state_ = 0;
    next_u32();
    state_ += seed;
    next_u32();
}

uint32_t Random::next_u32() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    const auto rotation = uint32_t(old >> 59u);
    return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
}

uint32_t Random::below(uint32_t bound) {
    // Values under 2^32 mod bound would make the low results likelier; draw again instead.
    const uint32_t threshold = uint32_t(-bound) % bound;
    for (;;) {
        const uint32_t r = next_u32();
        if (r >= threshold) return r % bound;
    }
}

int Random::range(int min_inclusive, int max_exclusive) {
    if (min_inclusive == max_exclusive) return min_inclusive;
    const int64_t span = int64_t(max_exclusive) - int64_t(min_inclusive);
    const auto offset = int64_t(below(uint32_t(span > 0 ? span : -span)));
    return int(span > 0 ? min_inclusive + offset : min_inclusive - offset);
}

float Random::range(float min, float max) {
    // 2^24 evenly spaced values from 0 to 1, so both ends can come out.
    const double t = double(next_u32() >> kDroppedBits) / (kMantissaSteps - 1);
    const auto result = float(double(min) + (double(max) - double(min)) * t);
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

float Random::value() {
    return float(double(next_u32() >> kDroppedBits) / kMantissaSteps);
}

}  // namespace wz
