// Facts about the device the game runs on and its local wall clock, all settable for play scripts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wz {

constexpr int kDefaultScreenWidth = 750;
constexpr int kDefaultScreenHeight = 1334;

struct DeviceInfo {
    std::string model = "Desktop";
    // A play-script language code ("en", "zh-Hant", "ar", …); any other code is passed on as is.
    std::string system_language = "en";
    std::string locale = "en_US";
    int screen_width = kDefaultScreenWidth;
    int screen_height = kDefaultScreenHeight;

    // The real machine's language and locale (LC_ALL, then LC_MESSAGES, then LANG).
    static DeviceInfo from_environment();
    // The same from one POSIX locale name such as "pt_BR.UTF-8"; "C" and "" mean English.
    static DeviceInfo from_locale_name(std::string_view posix_locale);

    // What the device writes between a number's whole and fractional digits.
    char decimal_separator() const;
};

struct LocalTime {
    int year = 1970;
    int month = 1;  // 1 … 12
    int day = 1;    // 1 … 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 = Sunday … 6 = Saturday
    bool operator==(const LocalTime&) const = default;
};

// The device's local clock. Until set it follows the machine's real local time; once set it
// starts at the given time and moves only with game time, so play scripts see the same clock on
// every run. A set clock has no time zone: its unix seconds read the local time as UTC.
class DeviceClock {
  public:
    // Accepts exactly YYYY-MM-DDTHH:MM:SS naming a real date and time; otherwise returns nullopt
    // and, when `error` is given, says what is wrong.
    static std::optional<LocalTime> parse(std::string_view text, std::string* error = nullptr);

    void set(const LocalTime& start);
    bool set(std::string_view text, std::string* error = nullptr);
    void follow_real_clock();
    bool is_set() const { return set_; }

    // Moves a set clock on by game time; the real clock moves by itself.
    void advance(double seconds);

    LocalTime now() const;
    int64_t unix_seconds() const;
    // The time of day as a device set to `locale` ("en_US", "de_DE", …) shows it: "2:05 PM",
    // "14:05"; digits are always 0-9.
    std::string short_time_string(std::string_view locale) const;

  private:
    bool set_ = false;
    int64_t start_seconds_ = 0;
    double elapsed_ = 0;
};

}  // namespace wz
