// Device facts from the environment, locale-derived number format, and the settable local clock.
#include "platform/services/device.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace wz {
namespace {

// Holds device facts and a local clock, both built on plain calendar arithmetic. A locale name,
// given directly or read from the environment, is cut into language and region, and the decimal
// separator is then looked up from the stored result. The clock has two modes: following the
// machine, or counting from a set start plus accumulated game time. Both modes yield a LocalTime,
// and the short time text is formatted from that. Dates turn into seconds and back through one
// pair of helpers that treat local time as if it were UTC, so no time zone enters a set clock.
constexpr int64_t kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kDaysPerWeek = 7;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;
constexpr int kLastSecond = 59;
constexpr int kMonthsPerYear = 12;
constexpr std::string_view kTimeFormat = "YYYY-MM-DDTHH:MM:SS";
// The same layout with '0' wherever a digit goes.
constexpr std::string_view kTimePattern = "0000-00-00T00:00:00";

// Languages whose usual number format puts a comma before the fraction.
constexpr std::string_view kCommaLanguages[] = {
    "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fr", "gl",
    "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "lt", "lv", "mk", "nb", "nl", "nn", "no",
    "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi"};
// Regions where such a language writes a point after all.
constexpr std::string_view kPointLocales[] = {"de_CH", "de_LI", "it_CH", "es_MX", "es_US", "es_PR",
                                              "es_DO", "es_GT", "es_HN", "es_NI", "es_PA", "es_SV"};
// Regions that write Chinese in traditional characters.
constexpr std::string_view kTraditionalChineseRegions[] = {"TW", "HK", "MO"};

template <size_t N>
bool contains(const std::string_view (&list)[N], std::string_view item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t days_from_civil(int64_t y, int m, int d) {
    // Years are counted from March here, so a leap day falls at the very end of its year; January
    // and February belong to the year before.
    y -= m <= 2;
    // Division rounds toward zero, so negative years are shifted first to get the floor: -1 gives
    // era -1, not 0. January of year 0000, which parse accepts, takes this path.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year. The 153 is the length of any five months from March on, and the
    // rounding yields the 31/30 pattern: 1 April gives (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of seconds_of, and the one place where the weekday is worked out.
LocalTime civil_from_seconds(int64_t seconds) {
    // Rounds down before 1970 too, so the time within the day is never negative: -1 second is day
    // -1 at 86399, which is 23:59:59.
    const int64_t days = seconds >= 0 ? seconds / kSecondsPerDay
                                      : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
    const int64_t in_day = seconds - days * kSecondsPerDay;
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters only on the final day
    // of an era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where leaving it out would give
    // 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    LocalTime t;
    t.day = int(doy - (153 * mp + 2) / 5 + 1);
    t.month = int(mp < 10 ? mp + 3 : mp - 9);
    t.year = int(yoe + era * 400 + (t.month <= 2));
    t.hour = int(in_day / kSecondsPerHour);
    t.minute = int(in_day % kSecondsPerHour / kSecondsPerMinute);
    t.second = int(in_day % kSecondsPerMinute);
    // 1970-01-01 was a Thursday.
    constexpr int kEpochWeekday = 4;
    // The remainder can be negative before 1970, hence the second step: day -5 gives -1, then 6, a
    // Saturday.
    t.weekday = int(((days + kEpochWeekday) % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek);
    return t;
}

// The month indexes the table, so it must already be 1 to 12; parse checks it before calling.
int days_in_month(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

int64_t seconds_of(const LocalTime& t) {
    return days_from_civil(t.year, t.month, t.day) * kSecondsPerDay + t.hour * kSecondsPerHour +
           t.minute * kSecondsPerMinute + t.second;
}

}  // namespace

DeviceInfo DeviceInfo::from_locale_name(std::string_view name) {
    // "ll_RR.codeset@modifier": only the language and region matter.
    name = name.substr(0, std::min(name.find('.'), name.find('@')));
    DeviceInfo info;
    // Tested after the codeset is cut off, so "C.UTF-8" also keeps the defaults.
    if (name.empty() || name == "C" || name == "POSIX") return info;
    const size_t split = name.find_first_of("_-");
    std::string language(name.substr(0, split));
    std::string region(split == std::string_view::npos ? "" : name.substr(split + 1));
    for (char& c : language) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : region) c = char(std::toupper(static_cast<unsigned char>(c)));
    // This spelling, lower case then upper case with an underscore, is what decimal_separator
    // matches against its lists.
    info.locale = region.empty() ? language : language + "_" + region;
    info.system_language =
        language == "zh" && contains(kTraditionalChineseRegions, region) ? "zh-Hant" : language;
    return info;
}

DeviceInfo DeviceInfo::from_environment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset; the first one with text decides, even if it is "C".
        if (value && *value) return from_locale_name(value);
    }
    return DeviceInfo{};
}

char DeviceInfo::decimal_separator() const {
    const std::string_view language = std::string_view(locale).substr(0, locale.find('_'));
    // The full locale overrides its language: "de_DE" gives a comma, "de_CH" a point.
    return contains(kCommaLanguages, language) && !contains(kPointLocales, locale) ? ',' : '.';
}

std::optional<LocalTime> DeviceClock::parse(std::string_view text, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<LocalTime> {
        if (error) *error = "bad time \"" + std::string(text) + "\": " + why;
        return std::nullopt;
    };
    // The length must be checked first, because the loop below indexes the pattern by position in
    // the text.
    if (text.size() != kTimeFormat.size()) return fail("expected " + std::string(kTimeFormat));
    for (size_t i = 0; i < text.size(); ++i) {
        const bool is_digit = text[i] >= '0' && text[i] <= '9';
        if (kTimePattern[i] == '0' ? !is_digit : text[i] != kTimePattern[i])
            return fail("expected " + std::string(kTimeFormat));
    }
    const auto number = [&](size_t at, size_t digits) {
        int value = 0;
        for (size_t i = at; i < at + digits; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    LocalTime t;
    t.year = number(0, 4);
    t.month = number(5, 2);
    t.day = number(8, 2);
    t.hour = number(11, 2);
    t.minute = number(14, 2);
    t.second = number(17, 2);
    if (t.month < 1 || t.month > kMonthsPerYear) return fail("no month " + std::to_string(t.month));
    // Depends on the month check above. 2023-02-29 is refused, 2024-02-29 accepted.
    if (t.day < 1 || t.day > days_in_month(t.year, t.month))
        return fail("that month has no day " + std::to_string(t.day));
    if (t.hour > kLastHour || t.minute > kLastMinute || t.second > kLastSecond)
        return fail("no such time of day");
    return civil_from_seconds(seconds_of(t));  // fills in the weekday
}

// The weekday in `start` is ignored; now() derives it from the date.
void DeviceClock::set(const LocalTime& start) {
    set_ = true;
    start_seconds_ = seconds_of(start);
    elapsed_ = 0;
}

bool DeviceClock::set(std::string_view text, std::string* error) {
    // On a failed parse the clock keeps its previous mode and time.
    const auto start = parse(text, error);
    if (start) set(*start);
    return start.has_value();
}

void DeviceClock::follow_real_clock() {
    set_ = false;
    elapsed_ = 0;
}

void DeviceClock::advance(double seconds) {
    // Negative steps are dropped, so a set clock never runs backwards.
    if (set_ && seconds > 0) elapsed_ += seconds;  // also drops NaN
}

int64_t DeviceClock::unix_seconds() const {
    if (!set_) return int64_t(std::time(nullptr));
    // Fractions stay in elapsed_ and are floored only on reading, so four steps of 0.25 add up to
    // one second.
    return start_seconds_ + int64_t(std::floor(elapsed_));
}

LocalTime DeviceClock::now() const {
    if (set_) return civil_from_seconds(unix_seconds());
    const std::time_t real = std::time(nullptr);
    std::tm tm{};
    localtime_r(&real, &tm);
    constexpr int kTmYearBase = 1900;
    // tm counts years from 1900 and months from 0, and its seconds can reach 60 on a leap second,
    // which is held at 59.
    return LocalTime{
        tm.tm_year + kTmYearBase,         tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
        std::min(tm.tm_sec, kLastSecond), tm.tm_wday};
}

std::string DeviceClock::short_time_string(std::string_view locale) const {
    const LocalTime t = now();
    // The locale's own short time ("2:05 PM", "14:05", "오후 2:05"), always with the digits 0-9
    // that every other number in the game is drawn with.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale where(std::string(locale).c_str());
    where.setKeywordValue("numbers", "latn", status);
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, where));
    // Without a usable ICU format the time falls back to 24-hour form, such as "14:05".
    if (U_FAILURE(status) || !format) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
        return text;
    }
    // `t` is already local time: format it as a zone-less wall clock.
    format->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    constexpr double kMillisecondsPerSecond = 1000;
    icu::UnicodeString shown;
    // ICU takes milliseconds since 1970. Reading them in UTC gives back exactly the hour in `t`;
    // the machine's own zone would shift it a second time.
    format->format(double(seconds_of(t)) * kMillisecondsPerSecond, shown);
    // CLDR puts a narrow no-break space before "AM"/"PM", which not every font has; a plain
    // no-break space keeps them together just as well.
    shown.findAndReplace(icu::UnicodeString(char16_t(0x202F)), icu::UnicodeString(char16_t(0x00A0)));
    std::string text;
    shown.toUTF8String(text);
    return text;
}

}  // namespace wz
