// Tests for DeviceInfo's locale reading and number format, and for the settable DeviceClock.
#include "platform/services/device.h"

#include <gtest/gtest.h>

#include <ctime>

namespace wz {
namespace {

// Fixed inputs go through DeviceInfo and DeviceClock, and the results are compared with tables,
// with the C library's calendar and with the machine's own time. Locale names are split into a
// language and a locale, which in turn decides the decimal separator. The clock has two states:
// once set, it moves only by advance(), and after follow_real_clock() it reads the machine again.
// The clock tests build their own DeviceClock, so no time carries over from one to the next.
TEST(DeviceInfo, ReadsLanguageAndLocaleFromPosixNames) {
    struct Case {
        const char* posix;
        const char* language;
        const char* locale;
    };
    const Case cases[] = {
        {"en_US.UTF-8", "en", "en_US"},
        {"pt_BR.utf8", "pt", "pt_BR"},
        {"zh_CN.UTF-8", "zh", "zh_CN"},
        {"zh_TW.UTF-8", "zh-Hant", "zh_TW"},
        {"zh_HK", "zh-Hant", "zh_HK"},
        {"hi_IN", "hi", "hi_IN"},
        {"sr_RS@latin", "sr", "sr_RS"},
        {"de", "de", "de"},
        {"C", "en", "en_US"},
        {"POSIX", "en", "en_US"},
        {"", "en", "en_US"},
        {"C.UTF-8", "en", "en_US"},
        {"fy_NL.UTF-8", "fy", "fy_NL"},
        {"EN_gb", "en", "en_GB"},
    };
    for (const auto& c : cases) {
        const DeviceInfo info = DeviceInfo::from_locale_name(c.posix);
        EXPECT_EQ(info.system_language, c.language) << c.posix;
        EXPECT_EQ(info.locale, c.locale) << c.posix;
        EXPECT_EQ(info.model, "Desktop");
        EXPECT_EQ(info.screen_width, kDefaultScreenWidth);
    }
}

TEST(DeviceInfo, DecimalSeparatorFollowsTheLocale) {
    // The country can overrule the language: es_ES takes a comma but es_MX a point, and de_DE a
    // comma but de_CH a point. A bare language such as "tr" is enough to choose, and the unknown
    // "xx_YY" gets the point.
    const std::pair<const char*, char> cases[] = {
        {"en_US", '.'}, {"hi_IN", '.'}, {"ja_JP", '.'}, {"zh_TW", '.'}, {"de_DE", ','},
        {"fr_FR", ','}, {"ru_RU", ','}, {"pt_BR", ','}, {"es_ES", ','}, {"es_MX", '.'},
        {"de_CH", '.'}, {"tr", ','},    {"id_ID", ','}, {"ar_SA", '.'}, {"xx_YY", '.'},
    };
    for (const auto& [locale, separator] : cases) {
        DeviceInfo info;
        info.locale = locale;
        EXPECT_EQ(info.decimal_separator(), separator) << locale;
    }
}

TEST(DeviceClock, ParsesOnlyRealTimesInTheExactFormat) {
    std::string error;
    const auto leap = DeviceClock::parse("2024-02-29T23:59:59", &error);
    ASSERT_TRUE(leap) << error;
    // The last field is the weekday counted from Sunday as 0, so Thursday 29 February 2024 gives
    // 4. The parser works it out, as the text does not hold it.
    EXPECT_EQ(*leap, (LocalTime{2024, 2, 29, 23, 59, 59, 4}));

    const char* bad[] = {
        "2023-02-29T10:00:00",  // not a leap year
        "1900-02-29T10:00:00",  // centuries are not leap years …
        "2024-04-31T10:00:00", "2024-13-01T10:00:00",     "2024-00-10T10:00:00",
        "2024-01-00T10:00:00", "2024-01-01T24:00:00",     "2024-01-01T12:60:00",
        "2024-01-01T12:00:60", "2024-01-01 12:00:00",     "2024-1-01T12:00:00",
        "2024-01-01T12:00",    "2024-01-01T12:00:00Z",    " 2024-01-01T12:00:00",
        "2024-01-01t12:00:00", "２０２４-01-01T12:00:00", "",
    };
    for (const char* text : bad) {
        // Cleared on each round, so a message left by the previous text cannot pass for this
        // one's.
        error.clear();
        EXPECT_FALSE(DeviceClock::parse(text, &error)) << text;
        EXPECT_NE(error.find(text), std::string::npos) << "the error quotes the text: " << error;
    }
    EXPECT_TRUE(DeviceClock::parse("2000-02-29T00:00:00"));  // … except every 400th
}

TEST(DeviceClock, WeekdaysAndUnixSecondsMatchTheCalendar) {
    // timegm is an independent reference for days since 1970, on both sides of it.
    DeviceClock clock;
    // The range runs from the start of 1900 to the start of 2100. One step is 11,603,719 seconds,
    // or 134 days, 7 hours, 15 minutes and 19 seconds, so the date, the weekday and the time of
    // day all shift between samples.
    for (int64_t seconds = -2208988800LL; seconds < 4102444800LL; seconds += 3217 * 3607) {
        const std::time_t t = std::time_t(seconds);
        std::tm expected{};
        gmtime_r(&t, &expected);
        // std::tm counts years from 1900 and months from 0, while LocalTime holds the full year
        // and months 1 to 12. The weekday needs no change.
        const LocalTime start{expected.tm_year + 1900, expected.tm_mon + 1, expected.tm_mday,
                              expected.tm_hour,        expected.tm_min,     expected.tm_sec,
                              expected.tm_wday};
        clock.set(start);
        ASSERT_EQ(clock.unix_seconds(), seconds);
        ASSERT_EQ(clock.now(), start);
    }
}

TEST(DeviceClock, SetClockRunsWithGameTimeOnly) {
    DeviceClock clock;
    ASSERT_TRUE(clock.set("2023-12-31T23:59:58"));
    EXPECT_TRUE(clock.is_set());
    EXPECT_EQ(clock.short_time_string("de_DE"), "23:59");
    clock.advance(1.5);
    EXPECT_EQ(clock.now().second, 59);
    clock.advance(0.5);
    // 58 + 1.5 + 0.5 seconds reaches 60, which must carry through minute, hour, day, month and
    // year, and move the weekday on to Monday, 1.
    EXPECT_EQ(clock.now(), (LocalTime{2024, 1, 1, 0, 0, 0, 1}));
    EXPECT_EQ(clock.short_time_string("de_DE"), "00:00");
    // Taken at face value, this step would lead back to 23:58:20 on 31 December 2023, so checking
    // the year is enough to notice it.
    clock.advance(-100);
    EXPECT_EQ(clock.now().year, 2024) << "game time never runs backwards";
    // Many small frame steps add up without drift at whole seconds.
    for (int frame = 0; frame < 60 * 65; ++frame) clock.advance(1.0 / 60);
    // 60 * 65 frames of 1/60 second make 65 seconds after midnight, which is 00:01:05.
    EXPECT_EQ(clock.short_time_string("de_DE"), "00:01");

    std::string error;
    EXPECT_FALSE(clock.set("tomorrow", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(clock.short_time_string("de_DE"), "00:01") << "a bad time leaves the clock as it was";
}

TEST(DeviceClock, UnsetClockFollowsTheMachine) {
    DeviceClock clock;
    ASSERT_TRUE(clock.set("2001-01-01T00:00:00"));
    clock.follow_real_clock();
    EXPECT_FALSE(clock.is_set());
    const int64_t before = std::time(nullptr);
    // On a set clock this would add more than eleven days. Here it must add nothing, which the
    // upper bound below checks.
    clock.advance(1e6);
    const int64_t now = clock.unix_seconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, int64_t(std::time(nullptr)));
}


// The time reads as the device's locale writes it, and always with the digits 0-9; a locale ICU
// does not know falls back to its root format, 24-hour.
struct ShortTimeCase {
    const char* locale;
    const char* shown;
};

class DeviceClockShortTime : public ::testing::TestWithParam<ShortTimeCase> {};

TEST_P(DeviceClockShortTime, FollowsTheLocale) {
    DeviceClock clock;
    // An afternoon hour tells the two styles apart: 2:05 on a 12-hour clock, 14:05 on a 24-hour
    // one.
    ASSERT_TRUE(clock.set("2027-01-02T14:05:00"));
    EXPECT_EQ(clock.short_time_string(GetParam().locale), GetParam().shown);
}

// The texts are compared byte for byte, so the no-break space before PM in en_US counts as part of
// the expected format.
INSTANTIATE_TEST_SUITE_P(
    Locales, DeviceClockShortTime,
    ::testing::Values(ShortTimeCase{"en_US", "2:05\u00a0PM"}, ShortTimeCase{"de_DE", "14:05"},
                      ShortTimeCase{"ja_JP", "14:05"}, ShortTimeCase{"ko_KR", "\uc624\ud6c4 2:05"},
                      ShortTimeCase{"ar_EG", "2:05 \u0645"}, ShortTimeCase{"xx", "14:05"}));

}  // namespace
}  // namespace wz
