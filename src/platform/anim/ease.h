// Easing curves for tweens: the usual Penner family, tuned like the Unity tweening libraries.
#pragma once

#include <optional>
#include <string_view>

namespace wz {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Every tween eases this way unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress `t` in [0, 1]; 0 maps to 0 and 1 to 1 exactly, while Back
// and Elastic overshoot in between.
float ease_value(Ease ease, float t);

// "OutQuad", "inoutback", ...: for layouts and play scripts that name an ease.
std::optional<Ease> ease_from_name(std::string_view name);
std::string_view ease_name(Ease ease);

}  // namespace wz
