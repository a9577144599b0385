// Levels 51-60 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../batch_level.h"
#include "platform/ui/text.h"

namespace wz::game::test {
namespace {

using Levels51To60 = BatchLevel;

// Plays a handful of levels and checks where each rule switches from no to yes. A test starts a
// level with play(), feeds it touches or tilts, or calls a handler by name, then reads back flags,
// numbers and visible objects. Tables of cases start the level again for each row, so a solved or
// spoiled puzzle does not carry into the next one. Time moves only through wait() and step(), so
// the order of input, waiting and checking is part of what is tested.
TEST_F(Levels51To60, Level51BitesOnlyAfterTwoSecondsHeldAndTheFlight) {
    ASSERT_NE(play(51), nullptr);
    const Vec2 arm = centre("holdArea");
    finger(InputEvent::finger_down(0, arm));
    // The waits add up from the press: 1.95 s is too early, 2.05 s has started the move, 3.95 s is
    // still in flight and 4.15 s bites.
    wait(1.95f);
    EXPECT_FALSE(flag("isMoved")) << "a little short of the wait";
    wait(0.1f);
    EXPECT_TRUE(flag("isMoved"));
    wait(1.9f);
    EXPECT_FALSE(flag("isEating")) << "still in the air";
    wait(0.2f);
    EXPECT_TRUE(flag("isEating"));
    // Lifting the finger clears both flags within one step, so the hold has to begin again from
    // nothing.
    finger(InputEvent::finger_up(0, arm));
    step();
    EXPECT_FALSE(flag("isEating"));
    EXPECT_FALSE(flag("isMoved"));
}

TEST_F(Levels51To60, Level51ChasedMosquitoStaysInsideTheScene) {
    for (int slap = 0; slap < 20; ++slap) {
        // The level restarts at slaps 0, 5, 10 and 15, so the mosquito is chased five times in a
        // row from wherever the last slap left it.
        if (slap % 5 == 0) {
            ASSERT_NE(play(51), nullptr);
        }
        call("Check");
        wait(0.6f);
        // The limits apply to the anchored position, not the world position: 200 to either side
        // and 250 up or down.
        const Vec2 at = object("mosquito")->rect().anchored_position();
        EXPECT_LE(std::abs(at.x), 200.f) << slap;
        EXPECT_LE(std::abs(at.y), 250.f) << slap;
        EXPECT_FALSE(passed());
    }
}

TEST_F(Levels51To60, Level52TriesTheCodeOnTheKeyAfterTheFourth) {
    struct Case {
        const char* keys;
        bool passes;
    };
    // The code is judged when a fifth key arrives, and that key's own value does not matter:
    // "12257" passes just as "1225#" does, while "1225" alone is not judged yet.
    const std::vector<Case> cases = {{"1225#", true}, {"12257", true}, {"1226#", false},
                                     {"1225", false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(52), nullptr);
        for (const char* k = c.keys; *k; ++k) call("OnInputButtonClick", Value(std::string(1, *k)));
        EXPECT_EQ(flag("isPassed"), c.passes) << c.keys;
        // Only a wrong try of full length is reset, to a clickNum of -1 and empty text. "1225" is
        // left out because its entry is still open.
        if (!c.passes && std::string(c.keys).size() == 5) {
            EXPECT_EQ(number("clickNum"), -1) << c.keys;
            EXPECT_EQ(object("safe/box (1)/inputTexts (1)")->get_component<Text>()->text, "");
        }
    }
}

TEST_F(Levels51To60, Level54And56TakeADropWithinTheirDistanceAndSendAFartherOneBack) {
    struct Case {
        int level;
        const char* dragged;
        const char* onto;
        Vec2 off;
        bool takes;
    };
    // The limit is a straight-line distance and includes its end. For level 54, (60, 80) is
    // exactly 100 away and is taken, while (61, 80) is about 100.6 and is not. For level 56, (12,
    // -16) is exactly 20.
    const std::vector<Case> cases = {
        {54, "dragged_0", "target", {0, -100}, true},
        {54, "dragged_0", "target", {0, -101}, false},
        {54, "dragged_0", "target", {60, 80}, true},
        {54, "dragged_0", "target", {61, 80}, false},
        {56, "questionFormula/Number_Text_2", "questionFormula/Number_Text_1", {20, 0}, true},
        {56, "questionFormula/Number_Text_2", "questionFormula/Number_Text_1", {21, 0}, false},
        {56, "questionFormula/Number_Text_2", "questionFormula/Number_Text_1", {12, -16}, true},
    };
    for (const Case& c : cases) {
        ASSERT_NE(play(c.level), nullptr);
        wait(0.1f);  // level 56 finds its numbers a moment after it starts
        const Vec2 start = centre(c.dragged);
        const Vec2 onto = centre(c.onto);
        // The piece is placed before OnDragEnd is called, because the drop is judged from where
        // the piece lies. Its start is read earlier, as a refused piece must return there.
        object(c.dragged)->rect().set_world_position(onto + c.off);
        call("OnDragEnd");
        wait(1.f);
        const std::string what = std::to_string(c.level) + " " + std::to_string(c.off.x) + "," +
                                 std::to_string(c.off.y);
        EXPECT_EQ(success_felt(), c.takes) << what;
        if (c.takes) {
            EXPECT_EQ(centre(c.dragged), onto) << what;
        } else {
            EXPECT_EQ(centre(c.dragged), start) << what;
        }
    }
}

TEST_F(Levels51To60, Level58StartsOverOnAWrongPressAndPassesOnFiveInOrder) {
    ASSERT_NE(play(58), nullptr);
    // The 4 comes where 3 is due and sets clickNum back to 0. The next four presses are right but
    // do not pass, so nothing from the failed run was kept.
    for (int i : {0, 1, 2, 4}) call("OnButtonClick", Value(i));
    EXPECT_EQ(number("clickNum"), 0);
    EXPECT_FALSE(flag("isPassed"));
    for (int i : {0, 1, 2, 3}) call("OnButtonClick", Value(i));
    EXPECT_FALSE(flag("isPassed")) << "one short";
    call("OnButtonClick", Value(4));
    EXPECT_TRUE(flag("isPassed"));
    wait(1.05f);
    EXPECT_TRUE(passed());
}

TEST_F(Levels51To60, Level60CracksOnAShakeOverItsThreshold) {
    struct Case {
        Vec3 g;
        bool cracks;
    };
    // Only the x and y parts count, and they must exceed 4 together: (3, -2.7) has a length of
    // about 4.04 and cracks the egg, while 9 along z alone does nothing.
    const std::vector<Case> cases = {
        {{4, 0, 0}, false}, {{0, -4, 0}, false}, {{4.01f, 0, 0}, true},
        {{3, -2.7f, 0}, true}, {{0, 0, -9}, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(play(60), nullptr);
        finger(InputEvent::tilt(c.g));
        step(2);
        // Turning the phone upright ends the shake after two frames and leaves no strong tilt for
        // the next case to start with.
        finger(InputEvent::tilt({0, -1, 0}));
        const std::string what = std::to_string(c.g.x) + "," + std::to_string(c.g.y);
        EXPECT_EQ(flag("isPassed"), c.cracks) << what;
        // The waits add up to 0.55, 0.65, 1.3 and 1.4 s, one pair around the tick and one around
        // the pass.
        wait(0.55f);
        EXPECT_FALSE(shown("correct")) << what << ": the tick waits 0.6 s";
        wait(0.1f);
        EXPECT_EQ(shown("eggs_Cracked"), c.cracks) << what;
        EXPECT_EQ(shown("correct"), c.cracks) << what;
        wait(0.65f);
        EXPECT_FALSE(passed()) << what << ": the pass waits 1.4 s";
        wait(0.1f);
        EXPECT_EQ(passed(), c.cracks) << what;
    }
}

}  // namespace
}  // namespace wz::game::test
