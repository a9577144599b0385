// Levels 121-130 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../batch_level.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"

namespace wz::game::test {
namespace {

using Levels121To130 = BatchLevel;

// A held hole has to read as held at a glance on the dark earth: it darkens by almost half,
// and is itself again once let go.
TEST_F(Levels121To130, Level122HeldHoleDarkensClearly) {
    ASSERT_NE(play(122), nullptr);
    Image* hole = object("1")->get_component<Image>();
    ASSERT_NE(hole, nullptr);
    const Color own = hole->color;
    const Rect r = object("1")->rect().world_bounds();
    const Vec2 edge{r.x + r.w * 0.06f, r.y + r.h * 0.5f};  // clear of the hamster and the pit
    finger(InputEvent::finger_down(0, edge));
    step(2);
    EXPECT_LT(hole->color.r, own.r * 0.6f);
    EXPECT_LT(hole->color.g, own.g * 0.6f);
    finger(InputEvent::finger_up(0, edge));
    step(2);
    EXPECT_EQ(hole->color, own);
}

// The big button has no latch: it says no even after the level is won, and never passes it.
TEST_F(Levels121To130, Level121BigButtonIsWrongEvenAfterThePass) {
    ASSERT_NE(play(121), nullptr);
    call("OnClickMeButtonClick");
    EXPECT_FALSE(flag("isPassed"));
    EXPECT_TRUE(shown("wrong"));
    EXPECT_TRUE(engine.services().haptics.saw(HapticKind::Failure));
    call("OnNextButtonClick");
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_TRUE(shown("correct"));
    engine.services().haptics.take_since_last_check();
    call("OnClickMeButtonClick");
    EXPECT_TRUE(engine.services().haptics.saw(HapticKind::Failure));
    EXPECT_TRUE(flag("isPassed"));
}

// Players dropped within 100 units (inclusive) swap places once; further apart both go home,
// and after the swap a dragged player stays where it is dropped.
TEST_F(Levels121To130, Level123SwapsPlayersWithinAHundredUnitsOnce) {
    struct Case {
        Vec2 off;
        bool swaps;
    };
    const std::vector<Case> cases = {
        {{100, 0}, true}, {{100.5f, 0}, false}, {{60, -80}, true}, {{60, -80.5f}, false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(123), nullptr);
        const Vec2 home_b = centre("brother");
        const Vec2 home_s = centre("sister");
        object("brother")->rect().set_world_position(home_s + c.off);
        call("OnDragEnd");
        EXPECT_EQ(flag("isSwapped"), c.swaps) << c.off.x << "," << c.off.y;
        const Vec2 b = centre("brother");
        const Vec2 expected = c.swaps ? home_s : home_b;
        EXPECT_FLOAT_EQ(b.x, expected.x) << c.off.x << "," << c.off.y;
        EXPECT_FLOAT_EQ(b.y, expected.y) << c.off.x << "," << c.off.y;
        if (!c.swaps) continue;
        object("sister")->rect().set_world_position({10, 20});
        call("OnDragEnd");
        EXPECT_FLOAT_EQ(centre("sister").x, 10);
    }
}

// The sister's hand always beats the brother's; an index past the three hands changes nothing.
TEST_F(Levels121To130, Level123SisterAlwaysBeatsTheBrother) {
    ASSERT_NE(play(123), nullptr);
    const std::vector<std::string> hands = {"victory_hand", "raised_fist", "raised_hand"};
    for (int i = 0; i < 3; ++i) {
        call("OnClick", Value(i));
        EXPECT_EQ(object("select_Brother")->get_component<Image>()->sprite_name(), hands[size_t(i)]);
        EXPECT_EQ(object("select_Sister")->get_component<Image>()->sprite_name(),
                  hands[size_t((i + 1) % 3)]);
    }
    call("OnClick", Value(3));
    EXPECT_EQ(object("select_Brother")->get_component<Image>()->sprite_name(), hands[2]);
}

// The sign's window is inclusive at both ends, and where it lies depends on the device.
TEST_F(Levels121To130, Level126WindowDependsOnTheDevice) {
    struct Case {
        const char* model;
        float x;
        bool right;
    };
    const std::vector<Case> cases = {
        {"iPhone10,3", -360, true},    {"iPhone10,3", -360.5f, false}, {"iPhone10,3", -324, true},
        {"iPhone10,3", -323.5f, false}, {"iPhone10,3", -468, false},   {" iPad8,1 ", -486, true},
        {" iPad8,1 ", -486.5f, false},  {" iPad8,1 ", -450, true},     {" iPad8,1 ", -449.5f, false},
        {" iPad8,1 ", -342, false}};
    for (const Case& c : cases) {
        engine.services().device.model = c.model;
        ASSERT_NE(play(126), nullptr);
        GameObject* sign = object("holder/equal");
        ASSERT_NE(sign, nullptr);
        sign->rect().set_anchored_position({c.x, 0});
        call("OnDragEnd");
        EXPECT_EQ(flag("isPassed"), c.right) << c.model << " " << c.x;
        EXPECT_FLOAT_EQ(sign->rect().anchored_position().x, c.x) << c.model << " " << c.x;
    }
}

// The brake takes 20 degrees a second off 60 while the core is held: a hold just short of
// three seconds leaves the gears turning and letting go restores full speed; a hold just past
// three seconds stops them, and the pass follows a second later.
TEST_F(Levels121To130, Level124StopsAfterThreeSecondsOfContinuousHold) {
    struct Case {
        int frames;
        bool stops;
    };
    for (const Case& c : std::vector<Case>{{177, false}, {183, true}}) {
        ASSERT_NE(play(124), nullptr);
        const Vec2 core = centre("core");
        finger(InputEvent::finger_down(0, core));
        step(c.frames);
        EXPECT_EQ(flag("isStop"), c.stops) << c.frames;
        finger(InputEvent::finger_up(0, core));
        step(2);
        if (!c.stops) {
            const Value angle = get("angle");
            ASSERT_NE(angle.as<float>(), nullptr);
            EXPECT_FLOAT_EQ(*angle.as<float>(), 60) << c.frames;
        }
        step(50);
        EXPECT_FALSE(flag("isPassed")) << c.frames;
        step(10);
        EXPECT_EQ(flag("isPassed"), c.stops) << c.frames;
    }
}

// The pointer is measured from where the drag began (past the drag threshold) to where it let
// go: more than 30 pixels wipes a cloud away, and the second cloud wiped reveals the ghost.
TEST_F(Levels121To130, Level125WipesACloudOnlyPastThirtyPixels) {
    struct Case {
        float travel;
        bool gone;
    };
    for (const Case& c : std::vector<Case>{{30, false}, {31, true}}) {
        ASSERT_NE(play(125), nullptr);
        for (const char* cloud : {"cloud 2", "cloud 1"}) {
            const Vec2 at = centre(cloud);
            finger(InputEvent::finger_down(0, at));
            step();
            finger(InputEvent::finger_move(0, at + Vec2{20, 0}));
            step();
            finger(InputEvent::finger_move(0, at + Vec2{20 + c.travel, 0}));
            step();
            finger(InputEvent::finger_up(0, at + Vec2{20 + c.travel, 0}));
            step();
            EXPECT_EQ(!shown(cloud), c.gone) << cloud << " " << c.travel;
        }
        EXPECT_EQ(flag("isPassed"), c.gone) << c.travel;
        EXPECT_EQ(shown("ghost_Shining"), c.gone) << c.travel;
        EXPECT_FALSE(success_felt()) << c.travel;
    }
}

// Levels 127 and 128 want the thing strictly beyond their bound, to either side.
TEST_F(Levels121To130, DragAwayLevelsPassOnlyStrictlyBeyondTheirBound) {
    struct Case {
        int level;
        const char* thing;
        float x;
        bool gone;
    };
    const std::vector<Case> cases = {
        {127, "holder/cat", 400, false},  {127, "holder/cat", 400.5f, true},
        {127, "holder/cat", -400, false}, {127, "holder/cat", -400.5f, true},
        {128, "light", 350, false},       {128, "light", 350.5f, true},
        {128, "light", -350, false},      {128, "light", -350.5f, true}};
    for (const Case& c : cases) {
        ASSERT_NE(play(c.level), nullptr);
        GameObject* thing = object(c.thing);
        ASSERT_NE(thing, nullptr);
        thing->rect().set_anchored_position({c.x, thing->rect().anchored_position().y});
        call("OnDragEnd");
        EXPECT_EQ(flag("isPassed"), c.gone) << c.level << " " << c.x;
        EXPECT_EQ(shown(c.thing), !c.gone) << c.level << " " << c.x;
    }
}

// A switch flips its own pair each time; an index without a pair does nothing.
TEST_F(Levels121To130, Level128SwitchesFlipTheirPairOnly) {
    ASSERT_NE(play(128), nullptr);
    call("OnTurnClick", Value(1));
    EXPECT_FALSE(shown("bulbOn 1"));
    EXPECT_TRUE(shown("bulbOff 1"));
    EXPECT_TRUE(shown("bulbOn 0"));
    call("OnTurnClick", Value(1));
    EXPECT_TRUE(shown("bulbOn 1"));
    EXPECT_FALSE(shown("bulbOff 1"));
    call("OnTurnClick", Value(2));
    call("OnTurnClick", Value(-1));
    EXPECT_FALSE(flag("isPassed"));
}

// Face down means more than 0.7 g out of the screen's face; upright or upside down never is,
// and a phone left face down passes the level once.
TEST_F(Levels121To130, Level129TurnsOnlyPastSevenTenthsFaceDown) {
    struct Case {
        Vec3 g;
        bool turns;
    };
    const std::vector<Case> cases = {{{0, -1, 0}, false},
                                     {{0, 1, 0}, false},
                                     {{0, 0, -1}, false},
                                     {{0, -0.7f, 0.7f}, false},
                                     {{0, -0.7f, 0.701f}, true}};
    for (const Case& c : cases) {
        ASSERT_NE(play(129), nullptr);
        finger(InputEvent::tilt(c.g));
        step(3);
        EXPECT_EQ(flag("isPassed"), c.turns) << c.g.z;
        EXPECT_EQ(shown("paperBack"), c.turns) << c.g.z;
        EXPECT_EQ(shown("paper"), !c.turns) << c.g.z;
    }
    engine.services().haptics.take_since_last_check();
    step(10);
    EXPECT_FALSE(success_felt());
}

// Within 80 units (inclusive) the man lands on the target; further off he goes home.
TEST_F(Levels121To130, Level130LandsWithinEightyUnits) {
    struct Case {
        Vec2 off;
        bool lands;
    };
    const std::vector<Case> cases = {
        {{80, 0}, true}, {{80.5f, 0}, false}, {{48, -64}, true}, {{48, -64.5f}, false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(130), nullptr);
        const Vec2 home = centre("man");
        const Vec2 goal = centre("target");
        object("man")->rect().set_world_position(goal + c.off);
        call("OnDragEnd");
        EXPECT_EQ(flag("isPassed"), c.lands) << c.off.x << "," << c.off.y;
        const Vec2 now = centre("man");
        const Vec2 expected = c.lands ? goal : home;
        EXPECT_FLOAT_EQ(now.x, expected.x) << c.off.x << "," << c.off.y;
        EXPECT_FLOAT_EQ(now.y, expected.y) << c.off.x << "," << c.off.y;
        EXPECT_EQ(shown("wrong"), !c.lands) << c.off.x << "," << c.off.y;
    }
}

}  // namespace
}  // namespace wz::game::test
