// Levels 61-70 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../batch_level.h"
#include "platform/scene/scene.h"

namespace wz::game::test {
namespace {

using Levels61To70 = BatchLevel;

// Checks the limits of distance, count, tilt and time that decide levels 61 to 70. Most tests put
// an object at a measured offset and call the drag handler directly, which gives exact distances;
// real finger events are used where the travel or the hold itself is the rule. Each table row
// starts its level again, since a pass or a burst would spoil the next row. Where a result comes
// late, the waits add up and the checks stand on both sides of the moment.
TEST_F(Levels61To70, Level61TakesSixAndNothingNextToIt) {
    for (int n : {5, 6, 7, 16, 60, 0}) {
        ASSERT_NE(play(61), nullptr);
        // Delete comes first so that the number is built by the add presses alone. Of the wrong
        // counts, 5 and 7 are the neighbours, 16 and 60 contain the digit 6, and 0 is OK with
        // nothing added.
        call("OnDeleteButtonClick");
        for (int i = 0; i < n; ++i) call("OnAddButtonClick");
        call("OnOkButtonClick");
        EXPECT_EQ(flag("isPassed"), n == 6) << n;
    }
}

// The pointer is measured from where the drag began (past the drag threshold) to where it let
// go: more than 30 pixels swipes the animal off.
TEST_F(Levels61To70, Level62SwipesAnAnimalOffOnlyPastThirtyPixels) {
    struct Case {
        float travel;
        bool gone;
    };
    for (const Case& c : std::vector<Case>{{30, false}, {31, true}}) {
        ASSERT_NE(play(62), nullptr);
        const Vec2 at = centre("monkey");
        finger(InputEvent::finger_down(0, at));
        step();
        // This first move of 20 pixels begins the drag, and travel is counted from here. The
        // finger therefore lets go 50 or 51 pixels from the press, which counts as 30 or 31.
        finger(InputEvent::finger_move(0, at + Vec2{0, 20}));
        step();
        finger(InputEvent::finger_move(0, at + Vec2{0, 20 + c.travel}));
        step();
        finger(InputEvent::finger_up(0, at + Vec2{0, 20 + c.travel}));
        step();
        EXPECT_EQ(!shown("monkey"), c.gone) << c.travel;
        EXPECT_TRUE(shown("banlance_1")) << c.travel;
    }
}

// The last animal off a balance the elephant already left levels it; nothing tips.
TEST_F(Levels61To70, Level62LastAnimalOffLevelsTheBalance) {
    ASSERT_NE(play(62), nullptr);
    for (const char* small : {"monkey", "rabbit"}) object(small)->set_active(false);
    // These animals are hidden directly, without a swipe, so the mouse's swipe is the one event
    // from which the level can find the balance empty.
    object("elephant")->set_active(false);
    finger(InputEvent::finger_down(0, centre("mouse")));
    step();
    finger(InputEvent::finger_move(0, centre("mouse") + Vec2{0, 80}));
    step();
    finger(InputEvent::finger_move(0, centre("mouse") + Vec2{0, 160}));
    step();
    finger(InputEvent::finger_up(0, centre("mouse")));
    step(2);
    EXPECT_FALSE(shown("mouse"));
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_TRUE(shown("banlance_2"));
    EXPECT_FALSE(shown("banlance_3"));
}

TEST_F(Levels61To70, Level63HooksWithinTwoHundredUnits) {
    struct Case {
        Vec2 off;
        bool hooks;
    };
    // The offset (120, -160) is exactly 200 long and hooks; (121, -160) is about 200.6 and does
    // not, so the limit is a radius and not a box.
    const std::vector<Case> cases = {
        {{0, 200}, true}, {{0, 201}, false}, {{120, -160}, true}, {{121, -160}, false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(63), nullptr);
        const Vec2 nail = centre("target");
        object("hook")->rect().set_world_position(nail + c.off);
        call("OnDragEnd");
        EXPECT_EQ(flag("isPassed"), c.hooks) << c.off.x << "," << c.off.y;
        if (c.hooks) {
            // A hit moves the hook exactly onto the nail, even from 200 units away.
            EXPECT_EQ(centre("hook"), nail);
            wait(0.75f);
            EXPECT_FALSE(shown("correct")) << "the tick waits 0.8 s";
            wait(0.1f);
            EXPECT_TRUE(shown("correct"));
            wait(0.55f);
            EXPECT_TRUE(passed());
        }
    }
}

TEST_F(Levels61To70, Level64PassesOnlyWhileTheBananaIsOnThePlate) {
    ASSERT_NE(play(64), nullptr);
    // Both loops share this count, so a fruit that is never drawn ends the search after a few
    // hundred tries and does not hang the test.
    int tries = 0;
    while (!shown("fruit (1)") && tries++ < 200) call("RandomAppear");
    call("Correct");
    EXPECT_FALSE(flag("isPassed")) << "the apple was showing";
    while (!shown("fruit (2)") && tries++ < 400) call("RandomAppear");
    ASSERT_TRUE(shown("fruit (2)"));
    int shown_count = 0;
    // Each visible fruit adds one, so a sum of 1 means the banana is alone on the plate.
    for (int i = 1; i <= 5; ++i) shown_count += shown("fruit (" + std::to_string(i) + ")");
    EXPECT_EQ(shown_count, 1) << "one fruit at a time";
    call("Correct");
    EXPECT_TRUE(flag("isPassed"));
    wait(1.25f);
    EXPECT_TRUE(passed());
}

TEST_F(Levels61To70, Level64FlickersEveryEightTenthsOfASecond) {
    ASSERT_NE(play(64), nullptr);
    int changes = 0;
    // Gives the number of the first visible fruit, or 0 when the plate is empty; the loop below
    // treats 0 as a gap.
    auto which = [&] {
        for (int i = 1; i <= 5; ++i)
            if (shown("fruit (" + std::to_string(i) + ")")) return i;
        return 0;
    };
    int last = which();
    bool any_gap = false;
    // A draw may repeat the fruit already showing, so not every sample is a change. If all five
    // are equally likely, about 32 of 40 samples differ from the one before, and the bound of 20
    // leaves wide room for chance.
    for (int k = 0; k < 40; ++k) {
        wait(0.8f);
        const int now = which();
        if (now == 0) any_gap = true;
        if (now != last) ++changes;
        last = now;
    }
    EXPECT_FALSE(any_gap);
    EXPECT_GT(changes, 20) << "five fruits drawn at random";
}

TEST_F(Levels61To70, Level65SlidesTheSealBetweenItsStops) {
    struct Case {
        float tilt;
        float stop;
    };
    // Two seconds of steady tilt bring the seal to rest at its stop. The stops are not
    // symmetrical, -173 on one side and 183 on the other, and sliding alone does not open the
    // letter.
    for (const Case& c : std::vector<Case>{{-3, -173}, {3, 183}}) {
        ASSERT_NE(play(65), nullptr);
        finger(InputEvent::tilt({c.tilt, -1, 0}));
        wait(2.f);
        EXPECT_FLOAT_EQ(object("letter")->rect().anchored_position().x, c.stop) << c.tilt;
        EXPECT_FALSE(flag("isPassed"));
    }
}

TEST_F(Levels61To70, Level65OpensUpsideDownOnlyWhileTheEnvelopeIsHeld) {
    struct Case {
        float y;
        bool held;
        bool opens;
    };
    // The tilt must be over 0.6, so 0.6 itself fails. The last two rows each lack one condition:
    // fully upside down but not held, then held but upright.
    const std::vector<Case> cases = {
        {0.6f, true, false}, {0.61f, true, true}, {1, false, false}, {-1, true, false}};
    for (const Case& c : cases) {
        // The phone is upright before the level loads, so an upside-down tilt from the previous
        // row cannot act on the new level.
        finger(InputEvent::tilt({0, -1, 0}));
        ASSERT_NE(play(65), nullptr);
        // The finger goes down before the phone turns, so the tilt arrives with the envelope
        // already held.
        if (c.held) finger(InputEvent::finger_down(0, centre("outer")));
        step();
        finger(InputEvent::tilt({0, c.y, 0}));
        step(3);
        EXPECT_EQ(flag("isOpened"), c.opens) << c.y << " " << c.held;
        if (c.held) finger(InputEvent::finger_up(0, centre("outer")));
        step();
    }
}

TEST_F(Levels61To70, Level66TakesTheLiftOnlyBelowTheGroundLine) {
    // A car exactly on the line, at 0, is refused, and half a unit below it is enough. Only the
    // height is changed; the car keeps its own x.
    for (float below : {0.f, 0.5f, 1.f}) {
        ASSERT_NE(play(66), nullptr);
        GameObject* car = object("elevator");
        const float line = object("check")->rect().anchored_position().y;
        car->rect().set_anchored_position({car->rect().anchored_position().x, line - below});
        call("OnDragEnd");
        EXPECT_EQ(flag("isPassed"), below > 0) << below;
    }
}

TEST_F(Levels61To70, Level67TheTenthTapSolvesAndLaterTapsDoNothing) {
    ASSERT_NE(play(67), nullptr);
    for (int i = 0; i < 9; ++i) call("OnTap");
    EXPECT_FALSE(flag("isPassed"));
    call("OnTap");
    EXPECT_TRUE(flag("isPassed"));
    // Taking the haptics empties the record, which drops the success of the tenth tap. The check
    // below then sees only what the two extra taps add.
    engine.services().haptics.take_since_last_check();
    call("OnTap");
    call("OnTap");
    EXPECT_FALSE(success_felt()) << "one success only";
    wait(1.55f);
    EXPECT_TRUE(passed());
}

TEST_F(Levels61To70, Level68TriesTheYearOnTheKeyAfterTheFourth) {
    struct Case {
        const char* keys;
        bool passes;
    };
    // As with a door code, any fifth key triggers the check, so "20190" and "2019#" both pass.
    // "0219*" has the right digits in the wrong order.
    const std::vector<Case> cases = {
        {"20190", true}, {"2019#", true}, {"2018#", false}, {"2019", false}, {"0219*", false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(68), nullptr);
        for (const char* k = c.keys; *k; ++k) call("OnInputButtonClick", Value(std::string(1, *k)));
        EXPECT_EQ(flag("isPassed"), c.passes) << c.keys;
        if (!c.passes && std::string(c.keys).size() == 5) {
            EXPECT_EQ(number("clickNum"), -1) << c.keys;
        }
    }
}

TEST_F(Levels61To70, Level69PinStartsBesideTheShellsSkipButton) {
    ASSERT_NE(play(69), nullptr);
    // The skip button is looked up in the engine's scene because it belongs to the shell and not
    // to the level.
    GameObject* skip = engine.scene().find("Skip_Button");
    ASSERT_NE(skip, nullptr);
    const Vec2 beside = skip->rect().world_position() + Vec2{40, 0};
    EXPECT_EQ(centre("target"), beside);
}

TEST_F(Levels61To70, Level69BurstsWithinNinetyUnitsButNeverTheToughOne) {
    struct Case {
        int balloon;
        Vec2 off;
        bool bursts;
    };
    // The offset (54, 72) is exactly 90 long and bursts balloon 5, while (55, 72) is about 90.6
    // and does not. Balloon 3 survives even with the pin at its centre.
    const std::vector<Case> cases = {{1, {0, 90}, true},  {1, {0, 91}, false},
                                     {5, {54, 72}, true}, {5, {55, 72}, false},
                                     {3, {0, 0}, false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(69), nullptr);
        const std::string name = "ballon (" + std::to_string(c.balloon) + ")";
        object("target")->rect().set_world_position(centre(name) + c.off);
        // The argument says whether this move may burst. The pin is already in place for both
        // calls, so the flag alone makes the difference between them.
        call("OnDrag", Value(false));
        EXPECT_TRUE(shown(name + "/balloon")) << "a move that may not burst";
        call("OnDrag", Value(true));
        EXPECT_EQ(shown(name + "/burst"), c.bursts) << name << " " << c.off.y;
        // A burst happens in two stages: the burst picture shows at once, and the whole balloon is
        // gone within 0.45 s.
        wait(0.45f);
        EXPECT_EQ(shown(name), !c.bursts) << name;
    }
}

TEST_F(Levels61To70, Level69EndsWhenTheToughBalloonIsAllThatIsLeft) {
    ASSERT_NE(play(69), nullptr);
    for (int i : {1, 2, 4}) {
        object("target")->rect().set_world_position(centre("ballon (" + std::to_string(i) + ")"));
        call("OnDrag", Value(true));
    }
    // Half a second is longer than a burst balloon takes to vanish, so the level has settled with
    // 3 and 5 left. Bursting 5 then passes while 3 is still there.
    wait(0.5f);
    EXPECT_FALSE(flag("isPassed")) << "two left";
    object("target")->rect().set_world_position(centre("ballon (5)"));
    call("OnDrag", Value(true));
    wait(0.5f);
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_TRUE(shown("ballon (3)"));
}

TEST_F(Levels61To70, Level70BitesOnlyWithinSixtyFiveUnitsAndPutsTheSunBack) {
    struct Case {
        Vec2 off;
        bool bites;
    };
    // The offset (39, 52) is exactly 65 long, so the limit is a radius that includes its end.
    for (const Case& c : std::vector<Case>{{{0, 65}, true}, {{0, 66}, false}, {{39, 52}, true}}) {
        ASSERT_NE(play(70), nullptr);
        const Vec2 home = centre("sun");
        object("sun")->rect().set_world_position(centre("target") + c.off);
        call("OnDrag");
        EXPECT_EQ(flag("isBit"), c.bites) << c.off.y;
        // Letting go returns the sun to its place and its drawing order whether or not it was
        // bitten. Only the night depends on the bite.
        call("OnDragEnd");
        EXPECT_EQ(centre("sun"), home);
        EXPECT_EQ(object("sun")->sibling_index(), 1);
        EXPECT_EQ(shown("night"), c.bites);
        // The pass comes later than the bite: isBit is set during the drag, while the sleeping dog
        // and isPassed are checked after this wait.
        wait(0.85f);
        EXPECT_EQ(shown("dogSleep"), c.bites);
        EXPECT_EQ(flag("isPassed"), c.bites);
    }
}

}  // namespace
}  // namespace wz::game::test
