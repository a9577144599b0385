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

// The cars meet below a squared distance of 50000: 223.6 apart they do, 223.7 apart not.
TEST_F(Levels141To150, Level148CarsMeetBelowTwoHundredAndTwentyFourApart) {
    struct Case {
        Vec2 off;
        bool meet;
    };
    const Case cases[] = {{{223.7f, 0}, false}, {{223.6f, 0}, true},
                          {{0, -223.7f}, false}, {{158, 158}, true}, {{158.2f, 158.2f}, false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(148), nullptr);
        const Vec2 at = object("car1")->rect().anchored_position();
        object("car2")->rect().set_anchored_position(at + c.off);
        step(1);
        EXPECT_EQ(flag("isPassed"), c.meet) << c.off.x << "," << c.off.y;
        EXPECT_EQ(shown("correct"), c.meet) << c.off.x << "," << c.off.y;
    }
}

// Holding the red car lets the blue one be dragged; letting go, or coming back on screen,
// locks it again.
TEST_F(Levels141To150, Level148BlueCarDragsOnlyWhileTheRedOneIsHeld) {
    ASSERT_NE(play(148), nullptr);
    QuickDrag* drag = object("car2")->get_component<QuickDrag>();
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(drag->enabled());
    call("onCar1Trigger");
    EXPECT_TRUE(drag->enabled());
    EXPECT_TRUE(flag("_isHoldA"));
    call("onCar1TriggerCancle");
    EXPECT_FALSE(drag->enabled());
    call("onCar1Trigger");
    level_on_screen()->set_active(false);
    level_on_screen()->set_active(true);
    EXPECT_FALSE(flag("_isHoldA"));
    EXPECT_FALSE(drag->enabled()) << "the red car's press ended when the screen went";
}

}  // namespace
}  // namespace wz::game::test
