// Levels 141-150 in the real shell: the thresholds a play cannot place exactly, and the state
// the levels start over when they come back on screen.
#include <gtest/gtest.h>

#include "../batch_level.h"
#include "platform/gestures/quick_drag.h"
#include "platform/ui/text.h"

namespace wz::game::test {
namespace {

using Levels141To150 = BatchLevel;

// Hidden with the play screen and shown again, the countdown starts over from 00:30.
TEST_F(Levels141To150, Level141CountdownStartsOverWhenShownAgain) {
    ASSERT_NE(play(141), nullptr);
    wait(10.5f);
    EXPECT_LT(number("_counter"), 25);
    level_on_screen()->set_active(false);
    level_on_screen()->set_active(true);
    EXPECT_EQ(number("_counter"), 30);
    wait(1.05f);
    EXPECT_EQ(object("tag/timeTxt")->get_component<Text>()->text, "00:30");
    EXPECT_FALSE(flag("isPassed"));
}

// The 149th scrubbing move is not enough; the 150th passes 0.8 s later, and coming back on
// screen asks for all 150 again.
TEST_F(Levels141To150, Level144PassesOnTheHundredAndFiftiethScrub) {
    ASSERT_NE(play(144), nullptr);
    for (int i = 0; i < 149; ++i) call("OnDrag");
    wait(1);
    EXPECT_FALSE(flag("isPassed"));
    level_on_screen()->set_active(false);
    level_on_screen()->set_active(true);
    EXPECT_EQ(number("_dragNum"), 150);
    for (int i = 0; i < 149; ++i) call("OnDrag");
    EXPECT_FALSE(flag("isPassed"));
    call("OnDrag");
    EXPECT_TRUE(flag("isPassed"));
    wait(0.75f);
    EXPECT_FALSE(shown("correct")) << "the clean pan comes 0.8 s after the last stroke";
    wait(0.1f);
    EXPECT_TRUE(shown("correct"));
    EXPECT_TRUE(shown("pan2"));
    EXPECT_FALSE(shown("pan"));
    EXPECT_TRUE(success_felt());
}

}  // namespace
}  // namespace wz::game::test
