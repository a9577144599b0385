// Haptic feedback: recorded and logged, and passed to a motor where the device has one.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace wz {

enum class HapticKind {
    Selection = 0,
    LightImpact = 1,
    MediumImpact = 2,
    HeavyImpact = 3,
    Success = 4,
    Warning = 5,
    Failure = 6
};

// "selection", "light-impact", … "failure": the word used in log lines and play scripts.
std::string_view haptic_kind_name(HapticKind kind);
// Accepts those words, the enum names in any case ("HeavyImpact") and the numbers 0 … 6.
std::optional<HapticKind> parse_haptic_kind(std::string_view text);

class Haptics {
  public:
    using Motor = std::function<void(HapticKind)>;

    void trigger(HapticKind kind);
    // A desktop has no motor; a backend that has one plugs it in here.
    void set_motor(Motor motor) { motor_ = std::move(motor); }

    // Kinds triggered since the previous call, oldest first.
    std::vector<HapticKind> take_since_last_check();
    // Whether `kind` was triggered since the last take_since_last_check().
    bool saw(HapticKind kind) const;

  private:
    std::vector<HapticKind> pending_;
    Motor motor_;
};

}  // namespace wz
