// Levels 151-160 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../batch_level.h"
#include "platform/scene/scene.h"

namespace wz::game::test {
namespace {

using Levels151To160 = BatchLevel;

float anchored_y(GameObject* g) {
    return g ? g->rect().anchored_position().y : 0;
}
Vec2 anchored(GameObject* g) {
    return g ? g->rect().anchored_position() : Vec2{};
}

// The bucket rides on the rope's end and is out only strictly above anchored y 80.
TEST_F(Levels151To160, Level151BucketIsOutOnlyAboveEighty) {
    for (float y : {80.f, 80.5f}) {
        ASSERT_NE(play(151), nullptr);
        GameObject* tip = object("line/end");
        GameObject* hook = object("gou");
        ASSERT_TRUE(tip && hook);
        const float root_y = hook->rect().world_position().y - anchored_y(hook);
        tip->rect().set_world_position({tip->rect().world_position().x, root_y + y});
        step(2);
        EXPECT_FLOAT_EQ(anchored_y(hook), y);
        EXPECT_EQ(flag("isPassed"), y > 80) << y;
    }
}

// The magnet sticks when dropped at a squared distance under 12000 from the hand; once it holds
// the hand, the nail jumps on and the hand no longer answers drops.
TEST_F(Levels151To160, Level154MagnetSticksUnderTwelveThousandSquared) {
    struct Case {
        Vec2 off;
        bool sticks;
    };
    for (const Case& c : std::vector<Case>{
             {{109, 0}, true}, {{110, 0}, false}, {{60, 91}, true}, {{60, 92}, false}}) {
        ASSERT_NE(play(154), nullptr);
        GameObject* mag = object("mag");
        const Vec2 home = anchored(mag);
        mag->rect().set_anchored_position(anchored(object("hand")) + c.off);
        call("onMagDragEnd");
        EXPECT_EQ(flag("_isMaged"), c.sticks) << c.off.x << "," << c.off.y;
        EXPECT_EQ(engine.services().haptics.saw(HapticKind::Failure), !c.sticks);
        step(12);
        if (!c.sticks) {
            EXPECT_FLOAT_EQ(anchored(mag).x, home.x);
            EXPECT_FLOAT_EQ(anchored(mag).y, home.y);
            continue;
        }
        EXPECT_TRUE(flag("isPassed"));
        EXPECT_EQ(object("mag/hand/dingZi") != nullptr, true);
        engine.services().haptics.take_since_last_check();
        call("onHandDragEnd");
        EXPECT_FALSE(engine.services().haptics.saw(HapticKind::Failure));
    }
}

// Dropping the hand on its own says wrong and sends it home in 0.1 s.
TEST_F(Levels151To160, Level154HandDroppedAloneGoesHome) {
    ASSERT_NE(play(154), nullptr);
    GameObject* hand = object("hand");
    const Vec2 home = anchored(hand);
    hand->rect().set_anchored_position({0, -200});
    call("onHandDragEnd");
    EXPECT_TRUE(engine.services().haptics.saw(HapticKind::Failure));
    step(8);
    EXPECT_FLOAT_EQ(anchored(hand).x, home.x);
    EXPECT_FLOAT_EQ(anchored(hand).y, home.y);
    EXPECT_FALSE(flag("isPassed"));
}

// Upside down, leaned back and held still: each bound of the pose from both sides.
TEST_F(Levels151To160, Level155PoseBoundsFromBothSides) {
    struct Case {
        Vec3 g;
        bool passes;
    };
    const std::vector<Case> cases = {{{0, 0.8f, -0.6f}, true},      {{0, -1, 0}, false},
                                     {{0, 0, -1}, false},           {{0, 1, 0}, false},
                                     {{0, 0.9f, -0.43f}, false},    {{0, 0.89f, -0.45f}, true},
                                     {{0, 0.7f, -0.7f}, false},     {{0, 0.71f, -0.7f}, true},
                                     {{0.3f, 0.8f, -0.5f}, false},  {{0.29f, 0.8f, -0.5f}, true},
                                     {{0, 0.8f, 0.3f}, false},      {{0, 0.8f, 0.29f}, true},
                                     {{-0.5f, 0.75f, -0.4f}, false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(155), nullptr);
        finger(InputEvent::tilt(c.g));
        step(2);
        EXPECT_EQ(flag("isPassed"), c.passes) << c.g.x << "," << c.g.y << "," << c.g.z;
        EXPECT_EQ(shown("m2"), c.passes);
        finger(InputEvent::tilt({0, -1, 0}));
        step();
    }
}

// Holding two and pressing the third wins at the press; every answer after the first wins
// nothing more: the triple press and the pinch together report one pass.
TEST_F(Levels151To160, Level157TriplePressAndPinchPassOnce) {
    ASSERT_NE(play(157), nullptr);
    call("onTrgA");
    call("onTrgB");
    EXPECT_FALSE(flag("isPassed"));
    call("onTrgC");
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_TRUE(shown("glass/ring"));
    call("onPinch");
    int passes = 0;
    for (int i = 0; i < 150; ++i) {
        const bool before = passed();
        step();
        if (!before && passed()) ++passes;
    }
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(passed());
}

// A tap on one cup lifts it for a second and says wrong, and it comes back down.
TEST_F(Levels151To160, Level158TapLiftsOneCupForASecond) {
    ASSERT_NE(play(158), nullptr);
    call("onBClk");
    EXPECT_TRUE(shown("bb/bbb"));
    EXPECT_TRUE(engine.services().haptics.saw(HapticKind::Failure));
    wait(0.9f);
    EXPECT_TRUE(shown("bb/bbb"));
    wait(0.2f);
    EXPECT_FALSE(shown("bb/bbb"));
    EXPECT_FALSE(flag("isPassed"));
}

// A step that ends at 430 leaves the cork in; one that ends past it pops it to 500. A swipe
// during a step starts a second step from where the cork is.
TEST_F(Levels151To160, Level159CorkIsFreeOnlyAboveFourThirty) {
    for (float start : {420.f, 420.5f}) {
        ASSERT_NE(play(159), nullptr);
        GameObject* cap = object("bottle/cap");
        cap->rect().set_anchored_position({0, start});
        call("onSwipe");
        wait(0.6f);
        EXPECT_EQ(flag("isPassed"), start > 420) << start;
        wait(0.4f);
        EXPECT_FLOAT_EQ(anchored_y(cap), start > 420 ? 500.f : 430.f) << start;
    }
    ASSERT_NE(play(159), nullptr);
    GameObject* cap = object("bottle/cap");
    const float home = anchored_y(cap);
    call("onSwipe");
    wait(0.25f);
    call("onSwipe");
    wait(0.6f);
    EXPECT_GT(anchored_y(cap), home + 10);
    EXPECT_LT(anchored_y(cap), home + 20);
}

// The red car finishes strictly past anchored x 200; a green or blue car past it first loses
// and sends every car back to the start, which then needs the flag again.
TEST_F(Levels151To160, Level160FinishLineFromBothSides) {
    ASSERT_NE(play(160), nullptr);
    GameObject* red = object("rCar");
    GameObject* blue = object("bCar");
    const Vec2 red_home = anchored(red);
    call("onGTrigger");
    call("onBTrigger");
    call("onStartBtnClk");
    red->rect().set_anchored_position({197.5f, red_home.y});  // 2.5 a frame at 150 per second
    step();
    EXPECT_FLOAT_EQ(anchored(red).x, 200);
    EXPECT_FALSE(flag("isPassed"));
    step();
    EXPECT_TRUE(flag("isPassed"));

    ASSERT_NE(play(160), nullptr);
    red = object("rCar");
    blue = object("bCar");
    const Vec2 blue_home = anchored(blue);
    call("onStartBtnClk");
    blue->rect().set_anchored_position({195, blue_home.y});  // 5 a frame at 300 per second
    step();
    EXPECT_FLOAT_EQ(anchored(blue).x, 200);
    EXPECT_FALSE(engine.services().haptics.saw(HapticKind::Failure));
    step();
    EXPECT_TRUE(engine.services().haptics.saw(HapticKind::Failure));
    EXPECT_FALSE(flag("_isStart"));
    EXPECT_FLOAT_EQ(anchored(blue).x, blue_home.x);
    EXPECT_FLOAT_EQ(anchored(red).x, red_home.x);
    step(30);
    EXPECT_FLOAT_EQ(anchored(red).x, red_home.x);
}

}  // namespace
}  // namespace wz::game::test
