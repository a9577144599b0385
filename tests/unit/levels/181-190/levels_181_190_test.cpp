// Levels 181-190 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../batch_level.h"
#include "platform/gestures/quick_drag.h"
#include "platform/input/input_event.h"
#include "platform/ui/image.h"

namespace wz::game::test {
namespace {

using Levels181To190 = BatchLevel;

// The cloud covers the sun only strictly inside 144 < y < 288 and -190 < x < 190 of the sky;
// covering it brings back the whole snowman and leaves the melting one in place, undrawn.
TEST_F(Levels181To190, Level182CloudShadesTheSunOnlyInsideItsBox) {
    struct Case {
        Vec2 at;
        bool shades;
    };
    const std::vector<Case> cases = {{{0, 144}, false},    {{0, 145}, true},    {{0, 288}, false},
                                     {{0, 287}, true},     {{190, 216}, false}, {{189, 216}, true},
                                     {{-190, 216}, false}, {{-189, 216}, true}};
    for (const Case& c : cases) {
        ASSERT_NE(play(182), nullptr);
        object("sky/cloud")->rect().set_anchored_position(c.at);
        call("onCloudDragEnd");
        EXPECT_EQ(flag("isPassed"), c.shades) << c.at.x << "," << c.at.y;
        EXPECT_EQ(shown("xueren"), c.shades) << c.at.x << "," << c.at.y;
        EXPECT_TRUE(shown("ronghua"));
        EXPECT_EQ(object("ronghua")->get_component<Image>()->enabled(), !c.shades);
    }
}

// The stocking is out of the way only beyond 100 units of its hook, judged at each drop; until
// then the antler dropped on the frame goes back. Then it fits within 100 units of the frame
// (not at 100), settling in 0.2 s before the tick.
TEST_F(Levels181To190, Level183StockingFirstThenTheAntlerWithinAHundred) {
    ASSERT_NE(play(183), nullptr);
    GameObject* sock = object("sockHook/sock");
    GameObject* antler = object("lujiao");
    const Vec2 frame = object("targetFrame")->rect().anchored_position();
    const Vec2 home = antler->rect().anchored_position();
    antler->rect().set_anchored_position(frame);
    call("onLujiaoDragEnd");
    step(30);
    EXPECT_FALSE(flag("isPassed"));
    EXPECT_FLOAT_EQ(antler->rect().anchored_position().x, home.x);
    EXPECT_FLOAT_EQ(antler->rect().anchored_position().y, home.y);
    sock->rect().set_anchored_position({100, 0});
    call("onSockDragEnd");
    EXPECT_FALSE(flag("_isSockMoved"));
    sock->rect().set_anchored_position({100, 0.5f});
    call("onSockDragEnd");
    EXPECT_TRUE(flag("_isSockMoved"));
    sock->rect().set_anchored_position({10, 0});
    call("onSockDragEnd");
    EXPECT_FALSE(flag("_isSockMoved"));
    sock->rect().set_anchored_position({-80, -80});
    call("onSockDragEnd");
    ASSERT_TRUE(flag("_isSockMoved"));
    antler->rect().set_anchored_position(frame + Vec2{60, -80});
    call("onLujiaoDragEnd");
    step(30);
    EXPECT_FALSE(flag("isPassed"));
    antler->rect().set_anchored_position(frame + Vec2{60, -79.5f});
    call("onLujiaoDragEnd");
    step(6);
    EXPECT_FALSE(flag("isPassed"));
    step(12);
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_FLOAT_EQ(antler->rect().anchored_position().x, frame.x);
    EXPECT_FLOAT_EQ(antler->rect().anchored_position().y, frame.y);
}

// The antler opens the lock within 100 units and not at 100; it then leaves the open lock.
TEST_F(Levels181To190, Level184AntlerOpensTheLockWithinAHundred) {
    for (const float dy : {100.f, 99.9f}) {
        ASSERT_NE(play(184), nullptr);
        const Vec2 lock = object("suo")->rect().anchored_position();
        object("luj")->rect().set_anchored_position(lock + Vec2{0, -dy});
        call("onLujDragEnd");
        const bool in = dy < 100;
        EXPECT_EQ(flag("isPassed"), in) << dy;
        EXPECT_EQ(shown("realSuo"), in) << dy;
        EXPECT_EQ(shown("luj"), !in) << dy;
    }
}

// Forty-nine swings leave the bell silent; the fiftieth rings it, the tick comes with the end
// of the 0.6 s ring and the pass a second later, once however many rings follow.
TEST_F(Levels181To190, Level185RingsOnTheFiftiethSwingAndPassesOnce) {
    ASSERT_NE(play(185), nullptr);
    for (int i = 0; i < 49; ++i) call("OnDrag");
    EXPECT_EQ(number("_swingNum"), 1);
    step(120);
    EXPECT_FALSE(shown("correct"));
    call("OnDrag");
    step(18);
    call("OnDrag");
    EXPECT_FALSE(shown("correct"));
    step(19);
    EXPECT_TRUE(shown("correct"));
    EXPECT_TRUE(flag("isPassed"));
    step(58);
    EXPECT_FALSE(passed());
    step(5);
    EXPECT_TRUE(passed());
    call("OnDrag");
    EXPECT_EQ(number("_swingNum"), -1);
}

// Inside its box the lamp passes the same frame, held or not; the finger loses it and it
// settles into the socket, after which the dark tree and dark bulb go.
TEST_F(Levels181To190, Level186LampPassesTheFrameItEntersTheBox) {
    ASSERT_NE(play(186), nullptr);
    GameObject* lamp = object("scene/liangDeng");
    lamp->rect().set_anchored_position({-130, -430});
    step(2);
    EXPECT_FALSE(flag("isPassed"));
    lamp->rect().set_anchored_position({-130.5f, -430});
    step();
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_FALSE(lamp->get_component<QuickDrag>()->enabled());
    EXPECT_TRUE(shown("scene/mieShu"));
    step(32);
    EXPECT_FALSE(shown("scene/mieShu"));
    EXPECT_FALSE(shown("scene/mieDeng"));
    EXPECT_NEAR(lamp->rect().anchored_position().x, -190.7f, 1e-3f);
    EXPECT_NEAR(lamp->rect().anchored_position().y, -434.6f, 1e-3f);
}

// Only a return after a leave passes; a return alone does nothing.
TEST_F(Levels181To190, Level187PassesOnReturnAfterLeaving) {
    ASSERT_NE(play(187), nullptr);
    finger(InputEvent::focus(true));
    step(2);
    EXPECT_FALSE(flag("isPassed"));
    finger(InputEvent::focus(false));
    step(2);
    EXPECT_TRUE(flag("_isFocus"));
    EXPECT_FALSE(flag("isPassed"));
    finger(InputEvent::focus(true));
    step();
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_TRUE(shown("gifts"));
}

// A bulb within 70.7 units (squared 5000, not at it) of the lamp lights after 180 frames there,
// not 179, in one visit or several; the level passes half a second after the fourth.
TEST_F(Levels181To190, Level188BulbsLightAfterThreeSecondsUnderTheLamp) {
    ASSERT_NE(play(188), nullptr);
    const Vec2 lamp = object("lampPos")->rect().anchored_position();
    object("red")->rect().set_anchored_position(lamp + Vec2{50, 50});
    step(200);
    EXPECT_FALSE(shown("redC"));
    object("red")->rect().set_anchored_position(lamp + Vec2{50, 49.9f});
    step(100);
    object("red")->rect().set_anchored_position(lamp + Vec2{200, 0});
    step(50);
    object("red")->rect().set_anchored_position(lamp);
    step(79);
    EXPECT_FALSE(shown("redC"));
    step();
    EXPECT_TRUE(shown("redC"));
    EXPECT_FALSE(object("red")->get_component<Image>()->enabled());
    EXPECT_TRUE(shown("red"));
    step(30);
    EXPECT_FALSE(shown("red"));
    for (const char* name : {"green", "blue", "pink"})
        object(name)->rect().set_anchored_position(lamp);
    step(180);
    EXPECT_TRUE(shown("pinkC"));
    step(29);
    EXPECT_FALSE(flag("isPassed"));
    step();
    EXPECT_TRUE(flag("isPassed"));
}

// The batch's shared steps: a decoy flashes the cross only while unsolved, while the layout's
// own Wrong flashes it at any time; the pass follows the tick by 1.5 s, the latch holds.
TEST_F(Levels181To190, Level190DecoysOnlyBeforeThePassWhichFollowsOneAndAHalfSeconds) {
    ASSERT_NE(play(190), nullptr);
    call("onNoUseClk");
    EXPECT_TRUE(shown("wrong"));
    EXPECT_TRUE(engine.services().haptics.saw(HapticKind::Failure));
    step(30);
    EXPECT_FALSE(shown("wrong"));
    call("onRightClk");
    EXPECT_TRUE(shown("correct"));
    EXPECT_TRUE(success_felt());
    call("showCorrect");
    step(89);
    EXPECT_FALSE(passed());
    step();
    EXPECT_TRUE(passed());
    engine.services().haptics.take_since_last_check();
    call("onNoUseClk");
    EXPECT_FALSE(engine.services().haptics.saw(HapticKind::Failure));
    // The pass panel now covers the play screen, so the marks are judged by their own flag.
    EXPECT_FALSE(object("wrong")->active_self());
    call("showWrong");
    EXPECT_TRUE(engine.services().haptics.saw(HapticKind::Failure));
    EXPECT_TRUE(object("wrong")->active_self());
}

}  // namespace
}  // namespace wz::game::test
