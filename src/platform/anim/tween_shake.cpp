// Shakes: a path of random jolts that swing back and forth around the start and die down,
// drawn the way the classic Unity libraries draw them so shakes tuned there feel the same.
#include <cmath>

#include "platform/anim/tween.h"
#include "platform/anim/tween_record.h"

namespace wz {
namespace {

// Fewer than two legs would be a jolt with no way back.
constexpr int kMinShakeLegs = 2;
constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

// splitmix64: tiny, fast, and the same sequence on every platform.
constexpr uint64_t kMixIncrement = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kMixA = 0xBF58476D1CE4E5B9ull;
constexpr uint64_t kMixB = 0x94D049BB133111EBull;
constexpr int kFloatBits = 24;  // a float's mantissa; more random bits would be rounded away

}  // namespace

void TweenManager::seed(uint64_t seed) {
    rng_state_ = seed;
}

float TweenManager::random_range(float lo, float hi) {
    uint64_t z = (rng_state_ += kMixIncrement);
    z = (z ^ (z >> 30)) * kMixA;
    z = (z ^ (z >> 27)) * kMixB;
    z ^= z >> 31;
    float unit = float(z >> (64 - kFloatBits)) / float(1u << kFloatBits);
    return lo + (hi - lo) * unit;
}

void TweenManager::build_shake(TweenRecord& r) {
    int legs = int(float(r.vibrato) * r.duration);
    if (legs < kMinShakeLegs) legs = kMinShakeLegs;
    float magnitude = r.shake_strength;
    const float fade_step = magnitude / float(legs);

    // With fade-out each leg is longer than the one before, so the shake slows as it dies.
    r.shake_ends.assign(size_t(legs), 0.f);
    float total = 0;
    for (int i = 0; i < legs; ++i) {
        float share = r.fade_out ? float(i + 1) / float(legs) : 1.f / float(legs);
        total += share;
        r.shake_ends[size_t(i)] = total;
    }
    for (float& end : r.shake_ends) end /= total;
    r.shake_ends.back() = 1;

    // Each jolt heads roughly back the way the last one came, strayed by up to `randomness`.
    r.shake_points.assign(size_t(legs), Vec2{});
    // A rotation shake reads only the x of this path, so it sets off along x, either way.
    float angle = r.prop == TweenProp::ShakeEulerZ ? (random_range(0, 1) < 0.5f ? 0.f : kHalfTurn)
                                                   : random_range(0, kFullTurn);
    for (int i = 0; i < legs - 1; ++i) {
        if (i > 0) angle = angle - kHalfTurn + random_range(-r.randomness, r.randomness);
        float rad = angle * kDegToRad;
        r.shake_points[size_t(i)] = {std::cos(rad) * magnitude, std::sin(rad) * magnitude};
        if (r.fade_out) magnitude -= fade_step;
    }
    // The last leg leads home, so the target ends exactly where it started.
    r.shake_points.back() = {0, 0};
}

Vec2 shake_offset(const TweenRecord& r, float t) {
    if (r.shake_points.empty()) return {};
    size_t leg = 0;
    while (leg + 1 < r.shake_ends.size() && t > r.shake_ends[leg]) ++leg;
    float leg_start = leg > 0 ? r.shake_ends[leg - 1] : 0.f;
    float span = r.shake_ends[leg] - leg_start;
    float local = span > 0 ? (t - leg_start) / span : 1.f;
    float e = ease_value(r.ease, local);
    Vec2 from = leg > 0 ? r.shake_points[leg - 1] : Vec2{};
    Vec2 to = r.shake_points[leg];
    if (e >= 1) return to;
    return from + (to - from) * e;
}

}  // namespace wz
