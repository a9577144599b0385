// Date text for the sign-in calendar; compared as text, so the format must never drift.
#include "meta/daily_dates.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/services/device.h"

namespace wz::game {
namespace {

// Writes a local date as text and finds the day before such a text by calendar arithmetic alone,
// with no clock or time zone. YesterdayOf splits its input at the dashes, takes one from the day
// and borrows from the month or year when that leaves 0. Both public functions write through
// format, so their results can be compared as text.
constexpr int kDecember = 12;
constexpr int kJanuary = 1;
constexpr int kFebruary = 2;
constexpr int kLongMonth = 31;
constexpr int kShortMonth = 30;
constexpr int kLeapFebruary = 29;
constexpr int kFebruaryDays = 28;
constexpr int kDatePieces = 3;

bool is_leap(int year) {
    // 2024 and 2000 are leap years, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int month_length(int year, int month) {
    switch (month) {
        case 4:
        case 6:
        case 9:
        case 11:
            return kShortMonth;
        case kFebruary:
            return is_leap(year) ? kLeapFebruary : kFebruaryDays;
        default:
            return kLongMonth;
    }
}

std::string format(int year, int month, int day) {
    char buffer[32];
    // The zero padding gives a date one spelling: 1 March 2024 is 2024-03-01, never 2024-3-1.
    std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d", year, month, day);
    return buffer;
}

std::optional<int> number(std::string_view piece) {
    int value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars alone would accept "12x" as 12; the end check refuses a piece with anything left
    // over.
    if (ec != std::errc() || end != piece.data() + piece.size() || piece.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string DateText(const LocalTime& time) {
    return format(time.year, time.month, time.day);
}

std::string YesterdayOf(std::string_view date) {
    std::vector<int> parts;
    size_t start = 0;
    for (;;) {
        const size_t dash = date.find('-', start);
        // For the last piece dash is npos, and substr then takes the rest of the text.
        auto n = number(date.substr(start, dash == std::string_view::npos ? dash : dash - start));
        if (!n) return "";
        parts.push_back(*n);
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    if (parts.size() != kDatePieces) return "";
    int year = parts[0], month = parts[1], day = parts[2] - 1;
    // Checked before month_length is used, as its default branch would give 31 days to a month
    // that does not exist.
    if (month < kJanuary || month > kDecember) return "";
    if (day == 0) {
        if (month == kJanuary) {
            // 2024-01-01 becomes 2023-12-31.
            year -= 1;
            month = kDecember;
            day = kLongMonth;
        } else {
            month -= 1;
            // 2024-03-01 arrives with day 0: the month becomes 2, and the leap year makes it
            // 2024-02-29.
            day = month_length(year, month);
        }
    }
    return format(year, month, day);
}

}  // namespace wz::game
