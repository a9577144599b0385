// Ease formulas. Back and Elastic use the overshoot and period the Unity libraries default to,
// so motions tuned there look the same here.
#include "platform/anim/ease.h"

#include <array>
#include <cctype>
#include <cmath>

namespace wz {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;
// How far Back overshoots, and the amplitude Elastic swings with.
constexpr float kOvershoot = 1.70158f;
// Back's in-out variant stretches the overshoot so each half looks like the plain curve.
constexpr float kInOutBackScale = 1.525f;
// Elastic's period as a share of the tween; the in-out variant uses a longer one.
constexpr float kElasticPeriod = 0.3f;
constexpr float kInOutElasticPeriod = kElasticPeriod * 1.5f;
// Expo curves are 2^(10(t-1)): they reach 1/1024 of the way at the far end.
constexpr float kExpoPower = 10;
// Bounce: four parabolic hops whose breakpoints and height are the classic Penner constants.
constexpr float kBounceScale = 7.5625f;
constexpr float kBounceDivisor = 2.75f;

// The phase offset that makes an elastic swing of this amplitude start from zero.
float elastic_shift(float period) {
    return period / kTwoPi * std::asin(1 / kOvershoot);
}

float out_bounce(float t) {
    if (t < 1 / kBounceDivisor) return kBounceScale * t * t;
    if (t < 2 / kBounceDivisor) {
        t -= 1.5f / kBounceDivisor;
        return kBounceScale * t * t + 0.75f;
    }
    if (t < 2.5f / kBounceDivisor) {
        t -= 2.25f / kBounceDivisor;
        return kBounceScale * t * t + 0.9375f;
    }
    t -= 2.625f / kBounceDivisor;
    return kBounceScale * t * t + 0.984375f;
}

float in_bounce(float t) {
    return 1 - out_bounce(1 - t);
}

float in_elastic(float t, float period) {
    float s = elastic_shift(period);
    t -= 1;
    return -(kOvershoot * std::pow(2.f, kExpoPower * t) * std::sin((t - s) * kTwoPi / period));
}

float out_elastic(float t, float period) {
    float s = elastic_shift(period);
    return kOvershoot * std::pow(2.f, -kExpoPower * t) * std::sin((t - s) * kTwoPi / period) + 1;
}

float evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2 * t * t;
            float u = 2 * t - 2;
            return 1 - u * u / 2;
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 2 * t - 2;
            return u * u * u / 2 + 1;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = 2 * t - 2;
            return 1 - u * u * u * u / 2;
        }
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            return std::pow(2.f, kExpoPower * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -kExpoPower * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return std::pow(2.f, kExpoPower * (2 * t - 1)) / 2;
            return (2 - std::pow(2.f, -kExpoPower * (2 * t - 1))) / 2;
        case Ease::InBack:
            return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
        }
        case Ease::InOutBack: {
            float s = kOvershoot * kInOutBackScale;
            float u = 2 * t;
            if (u < 1) return u * u * ((s + 1) * u - s) / 2;
            u -= 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InElastic:
            return in_elastic(t, kElasticPeriod);
        case Ease::OutElastic:
            return out_elastic(t, kElasticPeriod);
        case Ease::InOutElastic: {
            // Each half is the plain curve squeezed into half the time with the longer period.
            float u = 2 * t;
            float p = kInOutElasticPeriod;
            float s = elastic_shift(p);
            if (u < 1) {
                u -= 1;
                return -0.5f * kOvershoot * std::pow(2.f, kExpoPower * u) *
                       std::sin((u - s) * kTwoPi / p);
            }
            u -= 1;
            return kOvershoot * std::pow(2.f, -kExpoPower * u) * std::sin((u - s) * kTwoPi / p) *
                       0.5f +
                   1;
        }
        case Ease::InBounce:
            return in_bounce(t);
        case Ease::OutBounce:
            return out_bounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return in_bounce(t * 2) / 2;
            return out_bounce(t * 2 - 1) / 2 + 0.5f;
    }
    return t;
}

constexpr std::array<std::string_view, 25> kNames = {
    "Linear",       "InQuad",    "OutQuad",    "InOutQuad",  "InCubic",   "OutCubic",  "InOutCubic",
    "InQuart",      "OutQuart",  "InOutQuart", "InSine",     "OutSine",   "InOutSine", "InExpo",
    "OutExpo",      "InOutExpo", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic",
    "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce"};

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

float ease_value(Ease ease, float t) {
    // The curves' own end points drift by rounding (Elastic and Expo never quite land), and a
    // tween must finish exactly on its end value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return evaluate(ease, t);
}

std::optional<Ease> ease_from_name(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (same_name(kNames[i], name)) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view ease_name(Ease ease) {
    auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace wz
