// Levels 131-140 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../batch_level.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "ui/ui_manager.h"

namespace wz::game::test {
namespace {

using Levels131To140 = BatchLevel;

// Before the numbers hide, a tap neither counts nor is wrong; hidden and shown again during the
// look, the level gives a whole new look and the numbers still hide.
TEST_F(Levels131To140, Level131CountsTapsOnlyOnceTheNumbersHid) {
    ASSERT_NE(play(131), nullptr);
    call("OnButtonClick", Value(1));
    EXPECT_EQ(number("clickNum"), 0);
    EXPECT_FALSE(shown("wrong"));
    wait(2);
    level_on_screen()->set_active(false);
    wait(3);
    level_on_screen()->set_active(true);
    EXPECT_FALSE(flag("canClick"));
    wait(2.4f);
    EXPECT_FALSE(flag("canClick"));
    EXPECT_TRUE(shown("tile (1)/numberObjs (1)"));
    wait(0.2f);
    EXPECT_TRUE(flag("canClick"));
    EXPECT_FALSE(shown("tile (1)/numberObjs (1)"));
    for (int i = 0; i < 6; ++i) call("OnButtonClick", Value(i));
    EXPECT_TRUE(flag("isPassed"));
}

// The key button catches no press while the level shows, and catches them again once it is
// hidden, even when the level is shown again and hidden twice over.
TEST_F(Levels131To140, Level133GivesTheKeyButtonBackWhenHidden) {
    ASSERT_NE(play(133), nullptr);
    Image* key = ui().keyButton->game_object()->get_component<Image>();
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->raycast_target);
    for (int i = 0; i < 2; ++i) {
        level_on_screen()->set_active(false);
        EXPECT_TRUE(key->raycast_target);
        level_on_screen()->set_active(true);
        EXPECT_FALSE(key->raycast_target);
    }
    // A press anywhere but on the key button does nothing.
    const Vec2 lock = centre("locked");
    finger(InputEvent::finger_down(0, lock));
    step();
    finger(InputEvent::finger_up(0, lock));
    step();
    EXPECT_FALSE(flag("isPassed"));
}

// Only a whole number is judged: 24 however it is written passes, any other number is wrong
// and wiped, and anything else is left alone.
TEST_F(Levels131To140, Level136JudgesOnlyWholeNumbers) {
    struct Case {
        const char* text;
        bool passes;
        bool judged;
    };
    const std::vector<Case> cases = {
        {"24", true, true},         {" 24 ", true, true},        {"024", true, true},
        {"+24", true, true},        {"23", false, true},         {"-24", false, true},
        {"2147483647", false, true}, {"2147483648", false, false}, {"24.0", false, false},
        {"24h", false, false},      {"", false, false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(136), nullptr);
        auto* field = object("inputField")->get_component<InputField>();
        ASSERT_NE(field, nullptr);
        field->set_text(c.text);
        call("OnOkButtonClick");
        EXPECT_EQ(flag("isPassed"), c.passes) << c.text;
        EXPECT_EQ(shown("wrong"), c.judged && !c.passes) << c.text;
        EXPECT_EQ(field->text.empty(), (c.judged && !c.passes) || !*c.text) << c.text;
    }
}

// The flower lands within 100 units of the target, inclusive; farther it stays where it fell.
TEST_F(Levels131To140, Level138LandsTheFlowerWithinAHundredUnits) {
    struct Case {
        Vec2 off;
        bool lands;
    };
    const std::vector<Case> cases = {
        {{100, 0}, true}, {{100.5f, 0}, false}, {{-60, 80}, true}, {{-60, 80.5f}, false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(138), nullptr);
        const Vec2 goal = centre("target");
        object("flower")->rect().set_world_position(goal + c.off);
        call("OnDragEnd");
        EXPECT_EQ(flag("isPassed"), c.lands) << c.off.x << "," << c.off.y;
        EXPECT_EQ(shown("girl"), !c.lands) << c.off.x << "," << c.off.y;
        const Vec2 at = centre("flower");
        const Vec2 expected = c.lands ? goal : goal + c.off;
        EXPECT_FLOAT_EQ(at.x, expected.x) << c.off.x << "," << c.off.y;
        EXPECT_FLOAT_EQ(at.y, expected.y) << c.off.x << "," << c.off.y;
        EXPECT_EQ(object("car")->sibling_index() > object("flower")->sibling_index(), c.lands);
    }
}

// Each step of the held clock slides the moon's shadow 10 units; fourteen leave the man a man,
// the fifteenth shows the werewolf a second later, and no step follows.
TEST_F(Levels131To140, Level139ShowsTheWerewolfAfterFifteenSteps) {
    ASSERT_NE(play(139), nullptr);
    const float shadow_x = object("moonblack")->rect().anchored_position().x;
    const Vec2 clock = centre("clock");
    finger(InputEvent::finger_down(0, clock));
    int steps_seen = 0;
    for (int frame = 0; frame < 60 * 40 && number("circleNum") < 14; ++frame) step();
    steps_seen = number("circleNum");
    EXPECT_EQ(steps_seen, 14);
    wait(2.5f);
    EXPECT_FALSE(shown("wolfMan"));
    EXPECT_EQ(number("circleNum"), 15);
    wait(1);
    EXPECT_TRUE(shown("wolfMan"));
    EXPECT_FALSE(shown("fakeMan"));
    wait(3);
    finger(InputEvent::finger_up(0, clock));
    step();
    EXPECT_EQ(number("circleNum"), 15);
    EXPECT_FLOAT_EQ(object("moonblack")->rect().anchored_position().x, shadow_x + 150);
}

// The gun's line is the box x 58..288, y -160..-40, bounds included; a target dropped there
// once is hit by the next shot, even if it is moved away again.
TEST_F(Levels131To140, Level140HitsOnlyATargetOnceInTheLine) {
    struct Case {
        Vec2 at;
        bool in_line;
    };
    const std::vector<Case> cases = {
        {{58, -100}, true},   {{57.5f, -100}, false}, {{288, -100}, true},
        {{288.5f, -100}, false}, {{170, -160}, true},  {{170, -160.5f}, false},
        {{170, -40}, true},   {{170, -39.5f}, false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(140), nullptr);
        GameObject* target = object("target");
        const Vec2 home = target->rect().anchored_position();
        target->rect().set_anchored_position(c.at);
        call("OnDragEnd");
        target->rect().set_anchored_position(home);
        call("OnDragEnd");
        EXPECT_EQ(flag("isMoved"), c.in_line) << c.at.x << "," << c.at.y;
        call("Fire");
        wait(0.6f);
        EXPECT_EQ(flag("isPassed"), c.in_line) << c.at.x << "," << c.at.y;
        EXPECT_EQ(shown("wrong"), !c.in_line) << c.at.x << "," << c.at.y;
    }
}

// A miss locks the gun for a second; then it fires again, and misses again.
TEST_F(Levels131To140, Level140ReloadsASecondAfterAMiss) {
    ASSERT_NE(play(140), nullptr);
    call("Fire");
    wait(0.9f);
    EXPECT_TRUE(flag("isClick"));
    call("Fire");
    wait(0.2f);
    EXPECT_FALSE(flag("isClick"));
    engine.services().haptics.take_since_last_check();
    call("Fire");
    wait(0.6f);
    EXPECT_TRUE(engine.services().haptics.saw(HapticKind::Failure));
    EXPECT_FALSE(flag("isPassed"));
}

}  // namespace
}  // namespace wz::game::test
