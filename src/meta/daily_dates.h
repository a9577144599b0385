// The sign-in calendar's dates: "yyyy-MM-dd" text, and the day before one.
#pragma once

#include <string>
#include <string_view>

namespace wz {
struct LocalTime;
}

namespace wz::game {

// "2024-03-01" for a local time on 1 March 2024.
std::string DateText(const LocalTime& time);

// The date before a "yyyy-MM-dd" date, by the calendar's own rule: a month's last day is 31,
// 30, or for February 29 in a leap year (divisible by 4 and not by 100, or by 400) and 28
// otherwise. Text that is not such a date gives "".
std::string YesterdayOf(std::string_view date);

}  // namespace wz::game
