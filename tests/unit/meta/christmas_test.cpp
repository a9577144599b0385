// The Christmas entry's time label and the countdown's catching up on closed time.
#include <gtest/gtest.h>

#include "meta/christmas_countdown.h"
#include "meta/count_time.h"

namespace wz::game {
namespace {

struct TimeTextCase {
    int seconds;
    const char* text;
};

class CountTimeTextTest : public ::testing::TestWithParam<TimeTextCase> {};

TEST_P(CountTimeTextTest, ShowsHoursMinutesAndSeconds) {
    EXPECT_EQ(CountTime::TimeText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, CountTimeTextTest,
                         ::testing::Values(TimeTextCase{900, "00:15:00"},
                                           TimeTextCase{3725, "01:02:05"},
                                           TimeTextCase{59, "00:00:59"},
                                           TimeTextCase{60, "00:01:00"},
                                           TimeTextCase{0, "00:00:00"},
                                           TimeTextCase{36000, "10:00:00"},
                                           TimeTextCase{360000, "100:00:00"}));

struct RemainingCase {
    const char* what;
    int saved;
    int64_t saved_at;
    int64_t now;
    int left;
};

class CountdownRemainingTest : public ::testing::TestWithParam<RemainingCase> {};

TEST_P(CountdownRemainingTest, CountsWallClockTime) {
    const RemainingCase& c = GetParam();
    EXPECT_EQ(ChristmasCountdown::Remaining(c.saved, c.saved_at, c.now), c.left) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountdownRemainingTest,
    ::testing::Values(RemainingCase{"no time passed", 900, 1000, 1000, 900},
                      RemainingCase{"a minute passed", 900, 1000, 1060, 840},
                      RemainingCase{"longer than what was left", 900, 1000, 5000, 0},
                      RemainingCase{"clock turned back", 600, 5000, 1000, 600},
                      RemainingCase{"no saved time", 600, 0, 99999, 600},
                      RemainingCase{"already over", 0, 1000, 2000, 0}));

}  // namespace
}  // namespace wz::game
