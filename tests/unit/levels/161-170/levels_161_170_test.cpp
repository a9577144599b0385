// Levels 161-170 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../batch_level.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace wz::game::test {
namespace {

using Levels161To170 = BatchLevel;

// The squared merge and pocket distance of 165 and 167, as a distance.
const float kMergeDistance = std::sqrt(60000.f);

// A footprint the broom touches after the push ended stays; during the next push it goes.
TEST_F(Levels161To170, Level161SweepsOnlyWhileTheBroomIsPushed) {
    ASSERT_NE(play(161), nullptr);
    call("OnDragEnd");
    call("onJiaoyin2Trig");
    EXPECT_TRUE(shown("jy2"));
    EXPECT_EQ(number("_jiaoyinNum"), 6);
    call("OnDrag");
    EXPECT_EQ(object("saoba")->sibling_index(), 7);
    call("onJiaoyin2Trig");
    call("onJiaoyin2Trig");
    EXPECT_FALSE(shown("jy2"));
    EXPECT_EQ(number("_jiaoyinNum"), 5) << "a footprint gone is not swept twice";
}

// Without the pinch the eggs fall past -200 and come back; with it the first egg past -100
// lands. Each height from both sides.
TEST_F(Levels161To170, Level163EggsLandOnlyOnTheWidenedBoard) {
    struct Case {
        bool pinched;
        float y;
        bool wrong, lands;
    };
    const std::vector<Case> cases = {{false, -199.5f, false, false}, {false, -200.5f, true, false},
                                     {true, -99.5f, false, false},   {true, -100.5f, false, true}};
    for (const Case& c : cases) {
        ASSERT_NE(play(163), nullptr);
        const Vec2 home = centre("e1");
        if (c.pinched) call("onPinch");
        object("e1")->rect().set_anchored_position({-200, c.y});
        step();
        EXPECT_EQ(engine.services().haptics.saw(HapticKind::Failure), c.wrong) << c.y;
        EXPECT_EQ(flag("isPassed"), c.lands) << c.y;
        if (c.wrong) {
            EXPECT_FLOAT_EQ(centre("e1").y, home.y) << "the egg goes back";
        }
    }
}

// Once widened the board stays in the middle, whatever the finger does.
TEST_F(Levels161To170, Level163WideBoardNoLongerFollowsTheFinger) {
    ASSERT_NE(play(163), nullptr);
    const Vec2 at = centre("platform");
    finger(InputEvent::finger_down(0, {600, 700}));
    step(2);
    EXPECT_FLOAT_EQ(centre("platform").x, 600);
    call("onPinch");
    step(10);
    finger(InputEvent::finger_move(0, {100, 700}));
    step(2);
    EXPECT_FLOAT_EQ(centre("platform").x, at.x);
    EXPECT_FLOAT_EQ(object("platform")->rect().size().x, 600);
}

// After a kick the goal dropped strictly within 100 units of the ball catches it.
TEST_F(Levels161To170, Level164GoalCatchesWithinAHundred) {
    for (float off : {99.5f, 100.f}) {
        ASSERT_NE(play(164), nullptr);
        call("OnDragEnd");
        EXPECT_FALSE(flag("isPassed")) << "no catch before a kick";
        call("onFootKick");
        wait(1);
        EXPECT_TRUE(flag("_isKicked"));
        object("net")->rect().set_world_position(centre("ball") + Vec2{0, off});
        call("OnDragEnd");
        EXPECT_EQ(flag("isPassed"), off < 100) << off;
        EXPECT_EQ(object("net")->sibling_index(), 3);
    }
}

// The small car goes in when dropped strictly within the pocket's reach, and sits in it.
TEST_F(Levels161To170, Level165PocketTakesTheSmallCarWithinReach) {
    for (float off : {kMergeDistance - 0.5f, kMergeDistance + 0.5f}) {
        ASSERT_NE(play(165), nullptr);
        call("onPinch");
        ASSERT_TRUE(shown("b2"));
        EXPECT_FALSE(shown("b1"));
        const Vec2 pocket = object("koudai")->rect().anchored_position();
        object("b2")->rect().set_anchored_position(pocket + Vec2{off, 0});
        call("onB2DragEnd");
        const bool in = off < kMergeDistance;
        EXPECT_EQ(flag("isPassed"), in) << off;
        if (in) {
            EXPECT_FLOAT_EQ(centre("b2").x, centre("koudai").x);
            EXPECT_EQ(object("b2")->sibling_index(), 3);
        }
    }
}

// The 59th rub leaves the lamp; the 60th frees the genie at once and passes 0.8 s plus the
// pass delay later.
TEST_F(Levels161To170, Level166SixtyRubsFreeTheGenie) {
    ASSERT_NE(play(166), nullptr);
    for (int i = 0; i < 59; ++i) call("OnSwiping");
    EXPECT_TRUE(shown("h1"));
    call("OnSwiping");
    EXPECT_FALSE(shown("h1"));
    EXPECT_TRUE(shown("h2"));
    EXPECT_TRUE(flag("isPassed"));
    wait(0.7f);
    EXPECT_FALSE(shown("correct"));
    wait(0.2f);
    EXPECT_TRUE(shown("correct"));
    wait(1.1f);
    EXPECT_TRUE(passed());
}

// Two snowballs stick strictly within the merge distance; a ball dropped between both others
// takes only the first, so the third is left for the head; the fresh pair needs 0.1 s.
TEST_F(Levels161To170, Level167MergesOncePerDropAndWaitsForThePair) {
    for (float off : {kMergeDistance - 0.5f, kMergeDistance + 0.5f}) {
        ASSERT_NE(play(167), nullptr);
        const Vec2 t3 = object("t3")->rect().anchored_position();
        object("t1")->rect().set_anchored_position(t3 + Vec2{0, off});
        call("onT1DragEnd");
        EXPECT_EQ(shown("t4"), off < kMergeDistance) << off;
        EXPECT_EQ(shown("t1"), off >= kMergeDistance) << off;
    }

    ASSERT_NE(play(167), nullptr);
    object("t1")->rect().set_anchored_position({0, -100});
    object("t2")->rect().set_anchored_position({-100, -100});
    object("t3")->rect().set_anchored_position({100, -100});
    call("onT1DragEnd");
    EXPECT_TRUE(shown("t4"));
    EXPECT_FALSE(shown("t2"));
    EXPECT_TRUE(shown("t3")) << "the third ball stays for the head";
    call("onT3DragEnd");
    EXPECT_FALSE(flag("isPassed")) << "the pair is still settling";
    step(7);
    call("onT3DragEnd");
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_TRUE(shown("t5"));
    EXPECT_FALSE(shown("t4"));
}

// A snowman made at the panel's edge stands wholly on the panel.
TEST_F(Levels161To170, Level167SnowmanStaysOnThePanel) {
    ASSERT_NE(play(167), nullptr);
    object("t1")->rect().set_anchored_position({340, -200});
    object("t2")->rect().set_anchored_position({340, -150});
    call("onT1DragEnd");
    step(7);
    object("t3")->rect().set_anchored_position({340, -180});
    call("onT3DragEnd");
    ASSERT_TRUE(shown("t5"));
    const Rect panel = object("Back")->rect().world_bounds();
    const Rect man = object("t5")->rect().world_bounds();
    EXPECT_LE(man.x + man.w, panel.x + panel.w + 0.5f);
    EXPECT_GE(man.y, panel.y - 0.5f);
}

// 149 pumps leave the ball flat and a kick brings it back; the 150th pumps it up and the
// kick scores.
TEST_F(Levels161To170, Level168NeedsAHundredAndFiftyPumps) {
    ASSERT_NE(play(168), nullptr);
    const Vec2 home = centre("ball");
    for (int i = 0; i < 149; ++i) call("OnDrag");
    EXPECT_FALSE(shown("ball/bigBall"));
    call("onFootKick");
    wait(0.6f);
    EXPECT_FLOAT_EQ(centre("ball").x, home.x);
    EXPECT_FALSE(flag("isPassed"));
    call("OnDrag");
    EXPECT_TRUE(shown("ball/bigBall"));
    EXPECT_FALSE(object("ball")->get_component<Image>()->enabled());
    call("onFootKick");
    wait(0.6f);
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_TRUE(shown("outArea"));
}

// She arrives strictly past x 280; the eyes open after 2 s shut and shut again after 1 s open;
// held still through a look she is not sent back.
TEST_F(Levels161To170, Level169EyesCycleAndTheFinishLine) {
    for (float x : {280.f, 280.5f}) {
        ASSERT_NE(play(169), nullptr);
        object("girl")->rect().set_anchored_position({x, -80});
        step();
        EXPECT_EQ(flag("isPassed"), x > 280) << x;
    }

    ASSERT_NE(play(169), nullptr);
    call("onStartBtnClk");
    wait(1.9f);
    EXPECT_FALSE(flag("_isOpen"));
    call("onTrg");
    EXPECT_LT(object("girl")->rect().local_scale().x, 0) << "she turns away";
    wait(0.2f);
    EXPECT_TRUE(flag("_isOpen"));
    EXPECT_FALSE(engine.services().haptics.saw(HapticKind::Failure));
    const float held_at = centre("girl").x;
    wait(0.5f);
    EXPECT_FLOAT_EQ(centre("girl").x, held_at);
    call("onTrgCancle");
    wait(0.5f);
    EXPECT_FALSE(flag("_isOpen"));
    EXPECT_GT(centre("girl").x, held_at) << "released while they look, she is caught only later";
    EXPECT_FALSE(engine.services().haptics.saw(HapticKind::Failure));
}

// The counter stops at 0 and 99; 14 and 16 are wrong, 15 is right.
TEST_F(Levels161To170, Level170CounterStopsAtBothEndsAndTakesFifteen) {
    ASSERT_NE(play(170), nullptr);
    call("onMinusBtnClk");
    EXPECT_EQ(number("_num"), 0);
    for (int i = 0; i < 120; ++i) call("onPlusBtnClk");
    EXPECT_EQ(number("_num"), 99);
    EXPECT_EQ(object("display/num")->get_component<Text>()->text, "99");
    for (int n : {14, 16, 15}) {
        call("onClearBtnClk");
        for (int i = 0; i < n; ++i) call("onPlusBtnClk");
        engine.services().haptics.take_since_last_check();
        call("onEnterBtnClk");
        EXPECT_EQ(flag("isPassed"), n == 15) << n;
        EXPECT_EQ(engine.services().haptics.saw(HapticKind::Failure), n != 15) << n;
    }
}

}  // namespace
}  // namespace wz::game::test
