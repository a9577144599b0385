// Levels 71-80 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../batch_level.h"
#include "platform/ui/text.h"

namespace wz::game::test {
namespace {

// Adds two-finger pinches and an upright phone to the shared level fixture, then tests levels 71
// to 80 with them. The tests cover held frames that are counted down, drops judged by height or
// distance, and tilts that must fall inside a range. Handlers that take an object receive its id
// wrapped in a Value, which the helper after the class builds. Every table row restarts its level,
// and the tilt test also rights the phone first, because the last tilt would otherwise meet the
// new level.
class Levels71To80 : public BatchLevel {
protected:
    // Two fingers far from the rock brought `by` pixels nearer each other in one frame.
    void close_fingers(float by) {
        const Vec2 mid{100, 100};
        finger(InputEvent::finger_down(1, mid + Vec2{-100, 0}));
        finger(InputEvent::finger_down(2, mid + Vec2{100, 0}));
        step();
        // The fingers start 200 pixels apart and each covers half the change: for 30 they end at
        // 85 on either side, 170 apart. Both moves are sent before one step, so the level sees the
        // whole change in a single frame.
        finger(InputEvent::finger_move(1, mid + Vec2{-100 + by / 2, 0}));
        finger(InputEvent::finger_move(2, mid + Vec2{100 - by / 2, 0}));
        step();
        // Both touches end here, so the same finger ids can go down again in the next call.
        finger(InputEvent::finger_cancel(1));
        finger(InputEvent::finger_cancel(2));
        step();
    }
    // The phone upright again, before the next level starts, as a player would hold it.
    void upright() {
        finger(InputEvent::tilt({0, -1, 0}));
        step();
    }
};

// An object as a handler's argument, as a binding hands it over.
Value arg(GameObject* g) { return Value(static_cast<const Object*>(g)->id()); }


TEST_F(Levels71To80, Level71ExposesOnTheHundredthHeldFrameAcrossReleases) {
    ASSERT_NE(play(71), nullptr);
    const Vec2 at = centre("_camera");
    finger(InputEvent::finger_down(0, at));
    step();
    step(59);
    finger(InputEvent::finger_up(0, at));
    step(5);
    // Sixty frames were held out of a hundred, so about 40 remain. The bound of 41 allows for the
    // press frame not being counted, and the count must survive the release.
    const int left = number("tapNum");
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 41) << "sixty held frames counted";
    finger(InputEvent::finger_down(0, at));
    step();
    // Together with the step before it, this holds for left - 1 frames: with 40 left, 1 + 38 = 39,
    // which leaves tapNum at 1. The next single step is the one that exposes.
    step(left - 2);
    EXPECT_EQ(number("tapNum"), 1);
    EXPECT_TRUE(shown("_camera")) << "one held frame short";
    step();
    EXPECT_FALSE(shown("_camera"));
    EXPECT_TRUE(shown("correct"));
    EXPECT_TRUE(success_felt());
    finger(InputEvent::finger_up(0, at));
    wait(0.85f);
    EXPECT_TRUE(passed());
}

TEST_F(Levels71To80, Level72CountsADropOnlyBelowBothTheLineAndTheStart) {
    struct Case {
        float start_y;  // world y the drag starts at, relative to the line
        float end_y;    // and ends at
        bool passes;
    };
    // The drop must end strictly below the lower of the two heights. From 300 that is the line, so
    // -1 passes and 0 does not; from -50 it is the start, so -60 passes although -40 is also below
    // the line.
    const std::vector<Case> cases = {
        {300, -1, true}, {300, 0, false}, {300, 1, false},
        {-50, -60, true}, {-50, -50, false}, {-50, -40, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(play(72), nullptr);
        GameObject* seven = object("correctText");
        const float line = centre("paper/check").y;
        seven->rect().set_world_position({0, line + c.start_y});
        // The start is announced while the seven is still at its starting height, since the drop
        // is compared with that height as well as with the line.
        call("OnDragStart", arg(seven));
        seven->rect().set_world_position({0, line + c.end_y});
        call("OnDragEnd", arg(seven));
        EXPECT_EQ(flag("isPassed"), c.passes) << c.start_y << " to " << c.end_y;
    }
}

TEST_F(Levels71To80, Level73OkIsWrongWhateverTheNumber) {
    for (int presses : {0, 98, 99, 100}) {
        ASSERT_NE(play(73), nullptr);
        for (int i = 0; i < presses; ++i) call("OnAddButtonClick");
        call("OnOkButtonClick");
        EXPECT_TRUE(shown("wrong")) << presses;
        EXPECT_FALSE(flag("isPassed")) << presses;
    }
}

TEST_F(Levels71To80, Level74StunsOnlyAPulledOutHamsterWithinAHundredOfTheHammer) {
    struct Case {
        bool pulled_out;
        float off;  // the hammer's distance from the hamster
        bool stunned;
    };
    const std::vector<Case> cases = {
        {true, 100, true}, {true, 101, false}, {false, 100, false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(74), nullptr);
        // rdIndex counts from 0 while the holes are named from 1, so index 0 means "1/Hamster". It
        // is read after each load, so the test does not assume a particular hole.
        const int hole = number("rdIndex") + 1;
        const std::string hamster = std::to_string(hole) + "/Hamster";
        ASSERT_TRUE(shown(hamster));
        if (c.pulled_out) {
            const Vec2 from = centre(hamster);
            finger(InputEvent::finger_down(0, from));
            step();
            // The hamster is pulled down by 120 in ten moves of 12, one per frame, as a real drag
            // would arrive.
            for (int i = 1; i <= 10; ++i) {
                finger(InputEvent::finger_move(0, from + Vec2{0, -12.f * i}));
                step();
            }
            finger(InputEvent::finger_up(0, from + Vec2{0, -120}));
            step();
        }
        // The hamster's centre is read again here, because a pulled-out hamster is no longer where
        // it started.
        object("hammer")->rect().set_world_position(centre(hamster) + Vec2{c.off, 0});
        call("CheckIsHammerClose");
        EXPECT_EQ(flag("isClosed"), c.stunned) << c.pulled_out << " " << c.off;
        if (!c.pulled_out) {
            EXPECT_FALSE(shown(hamster)) << "a hamster in its hole flees";
        }
    }
}

TEST_F(Levels71To80, Level75UnlocksOnTheHundredthHeldFrameAndShowsTheClock) {
    ASSERT_NE(play(75), nullptr);
    const Vec2 at = centre("fingerprint");
    finger(InputEvent::finger_down(0, at));
    step();
    // tapNum is read after the press frame, so whatever that frame took off is already included
    // and exactly one held frame remains.
    step(number("tapNum") - 1);
    EXPECT_EQ(number("tapNum"), 1);
    EXPECT_TRUE(shown("phone")) << "one held frame short";
    step();
    EXPECT_FALSE(shown("phone"));
    EXPECT_TRUE(shown("unlockedPhone"));
    const Text* time = object("unlockedPhone/timeText")->get_component<Text>();
    ASSERT_NE(time, nullptr);
    // The expected text comes from the engine's own clock and locale, so the check does not depend
    // on the hour or on one time format.
    EXPECT_EQ(time->text, engine.services().clock.short_time_string(
                                  engine.services().device.locale));
    finger(InputEvent::finger_up(0, at));
    wait(1.15f);
    EXPECT_FALSE(shown("correct")) << "the tick comes 1.2 s after the unlock";
    wait(0.1f);
    EXPECT_TRUE(shown("correct"));
}

TEST_F(Levels71To80, Level76PicksTheRockUpForFingersClosingMoreThanTenPixelsInAFrame) {
    struct Case {
        float close_by;  // how much nearer the fingers come in one frame
        bool picks_up;
    };
    // Exactly 10 pixels is not enough. The -30 row moves the fingers apart, from 200 to 230, and
    // shows that the direction matters as well as the amount.
    const std::vector<Case> cases = {{10, false}, {11, true}, {-30, false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(76), nullptr);
        close_fingers(c.close_by);
        EXPECT_EQ(flag("isBig"), c.picks_up) << c.close_by;
    }
}

TEST_F(Levels71To80, Level76NeedsTheRockWithinAHundredOfTheIcebox) {
    for (float off : {100.f, 101.f}) {
        ASSERT_NE(play(76), nullptr);
        close_fingers(30);
        // The drop is tested on a rock already picked up. Without this stop, a failed pinch would
        // look like a drop that was too far away.
        ASSERT_TRUE(flag("isBig"));
        object("rock_Drag")->rect().set_world_position(centre("target") + Vec2{0, off});
        call("OnDragEnd");
        step();
        EXPECT_EQ(flag("isPassed"), off <= 100.f) << off;
    }
}

TEST_F(Levels71To80, Level79WantsTheTopDownAndThePhoneNeitherFlatNorOnItsFace) {
    struct Case {
        Vec3 g;
        bool sleeps;
    };
    // The y part must be over 0.7, and z must lie between -0.8 and 0.3 with both ends refused. The
    // last four rows keep y at 0.9, so z alone decides them.
    const std::vector<Case> cases = {
        {{0, 0.7f, 0}, false},    {{0, 0.71f, 0}, true},    {{0, 0.9f, -0.8f}, false},
        {{0, 0.9f, -0.79f}, true}, {{0, 0.9f, 0.3f}, false}, {{0, 0.9f, 0.29f}, true},
    };
    for (const Case& c : cases) {
        upright();
        ASSERT_NE(play(79), nullptr);
        finger(InputEvent::tilt(c.g));
        step(2);
        EXPECT_EQ(flag("isPassed"), c.sleeps) << c.g.x << " " << c.g.y << " " << c.g.z;
    }
}

TEST_F(Levels71To80, Level80BitesUntilTheJawsArePinchedShut) {
    ASSERT_NE(play(80), nullptr);
    call("FingerClick");
    EXPECT_TRUE(shown("mouth/crocodile_2"));
    EXPECT_TRUE(shown("wrong"));
    // The bite picture is still there at 0.45 s and gone at 0.55 s, when the open jaws return and
    // the level can be tried again.
    wait(0.45f);
    EXPECT_TRUE(shown("mouth/crocodile_2")) << "the bite lasts half a second";
    wait(0.1f);
    EXPECT_FALSE(shown("mouth/crocodile_2"));
    EXPECT_TRUE(shown("mouth/crocodile_1"));
    EXPECT_FALSE(flag("isPassed"));
    // The same FingerClick that was bitten before now passes, so the outcome depends on the state
    // of the jaws left by the pinch.
    call("OnPinchEnd");
    EXPECT_TRUE(shown("mouth/crocodile_3"));
    call("FingerClick");
    EXPECT_TRUE(flag("isPassed"));
    wait(0.95f);
    EXPECT_FALSE(shown("correct"));
    wait(0.1f);
    EXPECT_TRUE(shown("correct"));
    EXPECT_TRUE(success_felt());
}

}  // namespace
}  // namespace wz::game::test
