// The Christmas entry's time label and the countdown's catching up on closed time.
#include <gtest/gtest.h>

#include "meta/christmas_countdown.h"
#include "meta/count_time.h"
#include "meta/full_screen_timer.h"
#include "meta/meta_game.h"
#include "platform/engine.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace wz::game {
namespace {

// Checks three pieces of time handling: seconds turned into a label, the time left after the game
// was closed, and a counter that runs on a full-screen overlay. The first two are static functions
// tested from tables of cases with no engine. The counter needs a real engine and scene, which the
// test steps at 60 frames a second while it reads the label.
struct TimeTextCase {
    int seconds;
    const char* text;
};

class CountTimeTextTest : public ::testing::TestWithParam<TimeTextCase> {};

TEST_P(CountTimeTextTest, ShowsHoursMinutesAndSeconds) {
    EXPECT_EQ(CountTime::TimeText(GetParam().seconds), GetParam().text);
}

// 3725 is 1 x 3600 + 2 x 60 + 5, so it reads 01:02:05. Hours do not wrap at a day and may grow
// past two digits, as 360000 shows with 100:00:00.
INSTANTIATE_TEST_SUITE_P(Times, CountTimeTextTest,
                         ::testing::Values(TimeTextCase{900, "00:15:00"},
                                           TimeTextCase{3725, "01:02:05"},
                                           TimeTextCase{59, "00:00:59"},
                                           TimeTextCase{60, "00:01:00"},
                                           TimeTextCase{0, "00:00:00"},
                                           TimeTextCase{36000, "10:00:00"},
                                           TimeTextCase{360000, "100:00:00"}));

// All values are in seconds. A saved_at of 0 stands for no saved time.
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

// The time left is saved - (now - saved_at), kept between 0 and saved: 900 - (1060 - 1000) gives
// 840, and 900 - 4000 stops at 0. A clock turned back must not add time, so 600 stays 600. Without
// a saved time nothing is subtracted, although 99999 seconds seem to have passed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountdownRemainingTest,
    ::testing::Values(RemainingCase{"no time passed", 900, 1000, 1000, 900},
                      RemainingCase{"a minute passed", 900, 1000, 1060, 840},
                      RemainingCase{"longer than what was left", 900, 1000, 5000, 0},
                      RemainingCase{"clock turned back", 600, 5000, 1000, 600},
                      RemainingCase{"no saved time", 600, 0, 99999, 600},
                      RemainingCase{"already over", 0, 1000, 2000, 0}));

// The full-screen counter counts 3, 2, 1, 0 at half a second a number, from 3 at every showing.
TEST(FullScreenTimerTest, CountsDownFromThreeEachTimeItIsShown) {
    register_platform_types();
    register_meta_game_types(TypeRegistry::instance());
    Engine engine;
    Scene& scene = engine.scene();
    GameObject* overlay = scene.create("Counter", scene.root());
    GameObject* label = scene.create("Number", overlay);
    // Hidden while the label is attached, so timerText is set before the counter first starts.
    overlay->set_active(false);
    auto* counter = overlay->add_component<FullScreenTimer>();
    counter->timerText = label->add_component<Text>();
    // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.1 s is 6 frames and 1.2 s
    // is 72.
    auto run = [&](float seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) engine.step(1 / 60.f);
    };
    // The waits add up to 0.1, 0.6, 1.8 and 2.8 seconds. The number changes at about 0.5, 1.0 and
    // 1.5, so each reading falls well away from a change.
    overlay->set_active(true);
    run(0.1f);
    EXPECT_EQ(counter->timerText->text, "3");
    run(0.5f);
    EXPECT_EQ(counter->timerText->text, "2");
    run(1.2f);
    EXPECT_EQ(counter->timerText->text, "0");
    run(1.f);
    EXPECT_EQ(counter->timerText->text, "0");  // three steps, then it stays

    // No frame passes between hiding and showing, so the restart from 3 must come from the
    // activation itself.
    overlay->set_active(false);
    overlay->set_active(true);
    run(0.1f);
    EXPECT_EQ(counter->timerText->text, "3");
}

}  // namespace
}  // namespace wz::game
