// Levels 211-220 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../batch_level.h"
#include "platform/gestures/quick_drag.h"
#include "platform/ui/image.h"
#include "toolkit/drag_limit.h"
#include "ui/ui_manager.h"

namespace wz::game::test {
namespace {

using Levels211To220 = BatchLevel;

// The key opens the lock only strictly within 100 units; a miss goes home in 0.1 s.
TEST_F(Levels211To220, Level212KeyTurnsWithinAHundredAndOtherwiseGoesHome) {
    for (const float dy : {100.f, 99.9f}) {
        ASSERT_NE(play(212), nullptr);
        GameObject* key = object("key");
        const Vec2 home = key->rect().anchored_position();
        const Vec2 lock = object("tar")->rect().anchored_position();
        key->rect().set_anchored_position(lock + Vec2{0, -dy});
        call("onKeyDragEnd");
        const bool in = dy < 100;
        EXPECT_EQ(flag("isPassed"), in) << dy;
        EXPECT_EQ(shown("openMen"), in) << dy;
        EXPECT_EQ(shown("key"), !in) << dy;
        step(8);
        if (!in) {
            EXPECT_FLOAT_EQ(key->rect().anchored_position().x, home.x);
        }
    }
}

// The balloon goes to her hand only strictly within 100 units; the drop switches the back button
// off at once, and the tick follows 2.1 s later.
TEST_F(Levels211To220, Level213BalloonWithinAHundredLocksBackUntilThePass) {
    for (const float dx : {100.f, 99.9f}) {
        ASSERT_NE(play(213), nullptr);
        UIManager::canBack = true;
        const Vec2 hand = object("park/tar")->rect().anchored_position();
        object("park/qq")->rect().set_anchored_position(hand + Vec2{dx, 0});
        call("onQqDragEnd");
        const bool in = dx < 100;
        EXPECT_EQ(UIManager::canBack, !in) << dx;
        EXPECT_EQ(object("park/qq")->get_component<QuickDrag>()->enabled(), !in) << dx;
        step(8);
        EXPECT_EQ(shown(in ? "park/qq/girlB" : "park/girlB"), in) << dx;
        if (!in) continue;
        step(118);
        EXPECT_FALSE(shown("correct"));
        step(4);
        EXPECT_TRUE(shown("correct"));
        step(92);
        EXPECT_TRUE(passed());
        EXPECT_TRUE(UIManager::canBack);
    }
}

// Left between the drop and the pass, the level leaves the back button off; the next level
// made, whichever it is, has it working again.
TEST_F(Levels211To220, Level213LeftInTheBalloonsWindowLeavesBackWorking) {
    ASSERT_NE(play(213), nullptr);
    object("park/qq")->rect().set_anchored_position(object("park/tar")->rect().anchored_position());
    call("onQqDragEnd");
    step(30);
    ASSERT_FALSE(UIManager::canBack);
    ASSERT_NE(play(212), nullptr);
    EXPECT_TRUE(UIManager::canBack);
}

// The can pours only when dropped above y -250, not at it; one pour however often it is dropped.
TEST_F(Levels211To220, Level215PoursAboveMinusTwoHundredFifty) {
    for (const float y : {-250.f, -249.9f}) {
        ASSERT_NE(play(215), nullptr);
        object("hu")->rect().set_anchored_position({100, y});
        call("onHuDragEnd");
        step(10);
        EXPECT_EQ(shown("water"), y > -250) << y;
    }
    ASSERT_NE(play(215), nullptr);
    object("hu")->rect().set_anchored_position({0, 0});
    call("onHuDragEnd");
    call("onHuDragEnd");
    step(60 * 4);
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_TRUE(shown("szb"));
    EXPECT_FALSE(shown("zb"));
}

// The pattern is judged after every tap, in any order; a light toggled twice is as before.
TEST_F(Levels211To220, Level216AnyOrderAndJudgedAfterEveryTap) {
    ASSERT_NE(play(216), nullptr);
    for (int i : {0, 2, 3, 5, 6, 8, 1}) {
        call("onBtnClk", Value(i));
        EXPECT_FALSE(flag("isPassed")) << i;
    }
    call("onBtnClk", Value(9));
    call("onBtnClk", Value(-1));
    EXPECT_FALSE(flag("isPassed"));
    call("onBtnClk", Value(7));
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_TRUE(shown("openDoor"));
}

// The shell's key button takes no taps while the level shows, and gets them back when the level
// goes unsolved as well as when it is won.
TEST_F(Levels211To220, Level217GivesTheKeyButtonBackWonOrNot) {
    auto key_takes_taps = [this] {
        return ui().keyButton->game_object()->get_component<Image>()->raycast_target;
    };
    ASSERT_NE(play(217), nullptr);
    EXPECT_FALSE(key_takes_taps());
    level_on_screen()->set_active(false);
    EXPECT_TRUE(key_takes_taps());
    level_on_screen()->set_active(true);
    EXPECT_FALSE(key_takes_taps());
    call("onKeyClk");
    EXPECT_TRUE(key_takes_taps());
    EXPECT_TRUE(flag("isPassed"));
}

// The coat goes on within 70.7 units (squared 5000, not at it); a pinch shrinks even the hidden
// figure; he goes through the door only small, within the same distance.
TEST_F(Levels211To220, Level218CoatPinchAndDoorEachWithinSquaredFiveThousand) {
    ASSERT_NE(play(218), nullptr);
    const Vec2 him = object("ren")->rect().anchored_position();
    object("yi")->rect().set_anchored_position(him + Vec2{50, 50});
    call("onYiDragEnd");
    EXPECT_FALSE(shown("yr"));
    object("yi")->rect().set_anchored_position(him + Vec2{50, 49.9f});
    call("onYiDragEnd");
    EXPECT_TRUE(shown("yr"));
    EXPECT_NE(object("yr")->get_component<DragLimit>(), nullptr);
    const Vec2 door = object("tar")->rect().anchored_position();
    object("yr")->rect().set_anchored_position(door);
    call("onScaYrDragEnd");
    EXPECT_FALSE(flag("isPassed"));
    call("onPinch");
    step(20);
    EXPECT_FALSE(flag("_isScale"));
    step(12);
    EXPECT_TRUE(flag("_isScale"));
    EXPECT_FLOAT_EQ(object("yr")->rect().local_scale().x, 0.2f);
    object("yr")->rect().set_anchored_position(door + Vec2{-50, 50});
    call("onScaYrDragEnd");
    EXPECT_FALSE(flag("isPassed"));
    object("yr")->rect().set_anchored_position(door + Vec2{-50, 49.9f});
    call("onScaYrDragEnd");
    EXPECT_TRUE(flag("isPassed"));
}

TEST_F(Levels211To220, Level218PinchedBeforeDressingHeIsShownSmall) {
    ASSERT_NE(play(218), nullptr);
    call("onPinch");
    step(40);
    object("yi")->rect().set_anchored_position(object("ren")->rect().anchored_position());
    call("onYiDragEnd");
    EXPECT_TRUE(shown("yr"));
    EXPECT_FLOAT_EQ(object("yr")->rect().local_scale().x, 0.2f);
}

// Four taps bring a tile back to where it began, turned a full circle; the win is judged after
// every tap.
TEST_F(Levels211To220, Level219FourTapsTurnATileFullCircle) {
    ASSERT_NE(play(219), nullptr);
    call("onCloseDoorClk");
    GameObject* tile = object("pic/tile (0)");
    const float start = tile->rect().local_euler().z;
    for (int i = 0; i < 4; ++i) call("onPicClk", Value(0));
    step();
    const float turned = tile->rect().local_euler().z - start;
    EXPECT_NEAR(std::fmod(turned + 720.f, 360.f), 0.f, 1e-3f);
    const std::vector<int> taps = {3, 1, 2, 3, 2, 1};
    for (int i = 0; i < 6; ++i)
        for (int k = 0; k < taps[size_t(i)]; ++k) {
            EXPECT_FALSE(flag("isPassed"));
            call("onPicClk", Value(i));
        }
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_TRUE(shown("pic/right"));
}

// The code counts while typing, signs and blanks allowed; ending the edit on anything else is
// wrong, a number too big for a counter and words included.
TEST_F(Levels211To220, Level220CodeIsEightThousandSixtyFive) {
    struct Case {
        std::string text;
        bool opens;
    };
    const std::vector<Case> cases = {{"8065", true},    {" +8065 ", true}, {"08065", true},
                                     {"8064", false},   {"8066", false},   {"80 65", false},
                                     {"8065a", false},  {"-8065", false},  {"99999999999", false},
                                     {"", false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(220), nullptr);
        call("onInput", Value(c.text));
        EXPECT_EQ(flag("isPassed"), c.opens) << c.text;
        call("onInputEnd", Value(c.text));
        EXPECT_EQ(engine.services().haptics.saw(HapticKind::Failure), !c.opens) << c.text;
        EXPECT_EQ(shown("openDoor"), c.opens) << c.text;
    }
}

}  // namespace
}  // namespace wz::game::test
