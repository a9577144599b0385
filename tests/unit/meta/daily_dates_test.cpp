// The sign-in calendar's date arithmetic: the day before, across months, years and leap days.
#include "meta/daily_dates.h"

#include <gtest/gtest.h>

#include "platform/services/device.h"

namespace wz::game {
namespace {

struct YesterdayCase {
    const char* today;
    const char* yesterday;
};

class GetYesterdayTest : public ::testing::TestWithParam<YesterdayCase> {};

TEST_P(GetYesterdayTest, GivesTheDayBefore) {
    EXPECT_EQ(YesterdayOf(GetParam().today), GetParam().yesterday);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, GetYesterdayTest,
    ::testing::Values(YesterdayCase{"2026-05-14", "2026-05-13"},
                      YesterdayCase{"2026-05-10", "2026-05-09"},   // the leading zero stays
                      YesterdayCase{"2026-01-01", "2025-12-31"},   // across the year
                      YesterdayCase{"2024-03-01", "2024-02-29"},   // leap year
                      YesterdayCase{"2023-03-01", "2023-02-28"},   // common year
                      YesterdayCase{"2000-03-01", "2000-02-29"},   // divisible by 400
                      YesterdayCase{"1900-03-01", "1900-02-28"},   // divisible by 100 only
                      YesterdayCase{"2026-05-01", "2026-04-30"},   // after a 30-day month
                      YesterdayCase{"2026-08-01", "2026-07-31"},   // after a 31-day month
                      YesterdayCase{"2026-10-01", "2026-09-30"},
                      YesterdayCase{"2026-12-01", "2026-11-30"},
                      YesterdayCase{"2026-02-01", "2026-01-31"}));

TEST(GetYesterdayTest, RefusesTextThatIsNotADate) {
    for (const char* text : {"", "2026-05", "2026-05-14-01", "2026/05/14", "2026-13-02", "x-1-2"})
        EXPECT_EQ(YesterdayOf(text), "") << text;
}

TEST(DateTextTest, WritesFourTwoAndTwoDigits) {
    LocalTime t;
    t.year = 2026;
    t.month = 3;
    t.day = 7;
    EXPECT_EQ(DateText(t), "2026-03-07");
}

}  // namespace
}  // namespace wz::game
