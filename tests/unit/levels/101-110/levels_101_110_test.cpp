// Levels 101-110 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../batch_level.h"
#include "platform/anim/animator.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"

namespace wz::game::test {
namespace {

using Levels101To110 = BatchLevel;

Value arg(GameObject* g) { return Value(static_cast<const Object*>(g)->id()); }

struct Reach {
    float off;
    bool hits;
};

// The kick sends the ball into the net, and it is still there when the pass panel comes.
TEST_F(Levels101To110, Level106KickedBallEndsInTheNet) {
    ASSERT_NE(play(106), nullptr);
    const Vec2 spot = centre("ball");
    const Vec2 from = centre("leg_1");
    finger(InputEvent::finger_down(0, from));
    step();
    for (int i = 1; i <= 10; ++i) {
        finger(InputEvent::finger_move(0, from + Vec2{20.f * i, 0}));
        step();
    }
    finger(InputEvent::finger_up(0, from + Vec2{200, 0}));
    step();
    ASSERT_TRUE(flag("isPassed"));
    wait(1.7f);
    EXPECT_FALSE(passed());
    const Vec2 at = centre("ball");
    const Vec2 net = centre("goal");
    EXPECT_LT(std::hypot(at.x - net.x, at.y - net.y), 1.f);
    EXPECT_GT(std::hypot(at.x - spot.x, at.y - spot.y), 100.f);
}

// The rock only has to touch the pig while it moves: within 50 units breaks it, once.
TEST_F(Levels101To110, Level105BreaksThePigWithinFiftyUnits) {
    for (const Reach& c : std::vector<Reach>{{50, true}, {51, false}, {0, true}}) {
        ASSERT_NE(play(105), nullptr);
        object("rock")->rect().set_world_position(centre("pig") + Vec2{0, c.off});
        call("OnDrag");
        EXPECT_EQ(!shown("pig"), c.hits) << c.off;
        EXPECT_EQ(shown("pigTapped"), c.hits) << c.off;
        EXPECT_FALSE(flag("isPassed")) << c.off;
    }
}

// The broken pig stays broken when the rock moves away again.
TEST_F(Levels101To110, Level105BreaksOnlyOnce) {
    ASSERT_NE(play(105), nullptr);
    object("rock")->rect().set_world_position(centre("pig"));
    call("OnDrag");
    object("rock")->rect().set_world_position(centre("pig") + Vec2{300, 0});
    call("OnDrag");
    EXPECT_FALSE(shown("pig"));
    EXPECT_TRUE(shown("pigTapped"));
}

// Dropped within 180 units the umbrella catches the dropping; farther off it stays where it was
// let go and nothing changes.
TEST_F(Levels101To110, Level108CatchesWithinOneHundredEightyUnits) {
    for (const Reach& c : std::vector<Reach>{{180, true}, {181, false}}) {
        ASSERT_NE(play(108), nullptr);
        const Vec2 drop = centre("poop") + Vec2{-c.off * 0.6f, -c.off * 0.8f};
        object("umbrella")->rect().set_world_position(drop);
        call("OnDragEnd");
        EXPECT_EQ(flag("isPassed"), c.hits) << c.off;
        EXPECT_EQ(shown("poop"), !c.hits) << c.off;
        EXPECT_EQ(shown("icecream"), c.hits) << c.off;
        if (c.hits) {
            EXPECT_NEAR(distance(centre("icecream"), drop), 0, 0.01f);
        } else {
            EXPECT_TRUE(shown("umbrella"));
            EXPECT_NEAR(distance(centre("umbrella"), drop), 0, 0.01f);
        }
    }
}

// Carrying the umbrella keeps the dropping drawn over it.
TEST_F(Levels101To110, Level108KeepsTheDroppingInFrontWhileDragging) {
    ASSERT_NE(play(108), nullptr);
    GameObject* poop = object("poop");
    call("OnUmbrellaDrag");
    EXPECT_EQ(poop->parent()->children().back(), poop);
}

// The finger is measured from where the drag began (past the drag threshold) to where it let
// go: more than 30 pixels carries a leaf off.
TEST_F(Levels101To110, Level103SwipesALeafOffOnlyPastThirtyPixels) {
    for (const Reach& c : std::vector<Reach>{{30, false}, {31, true}}) {
        ASSERT_NE(play(103), nullptr);
        const Vec2 at = centre("leaf 6");
        finger(InputEvent::finger_down(0, at));
        step();
        finger(InputEvent::finger_move(0, at + Vec2{0, 20}));
        step();
        finger(InputEvent::finger_move(0, at + Vec2{0, 20 + c.off}));
        step();
        finger(InputEvent::finger_up(0, at + Vec2{0, 20 + c.off}));
        step();
        EXPECT_EQ(!shown("leaf 6"), c.hits) << c.off;
        EXPECT_FALSE(flag("isPassed")) << c.off;
    }
}

// The butterfly flies off once carried 50 units or more from its flower.
TEST_F(Levels101To110, Level109ShoosTheButterflyFromFiftyUnits) {
    for (const Reach& c : std::vector<Reach>{{49.5f, false}, {50, true}}) {
        ASSERT_NE(play(109), nullptr);
        GameObject* b = object("butterfly");
        b->rect().set_world_position(b->rect().world_position() + Vec2{c.off, 0});
        call("OnDragEnd");
        EXPECT_EQ(!shown("butterfly"), c.hits) << c.off;
    }
}

// The flowers are only marked once the butterfly is gone; the two marks in either order pass.
TEST_F(Levels101To110, Level109NeedsBothDifferencesInEitherOrder) {
    for (bool flowers_first : {true, false}) {
        ASSERT_NE(play(109), nullptr);
        call("OnMarkButton1Click");
        EXPECT_FALSE(shown("mark_1"));
        object("butterfly")->set_active(false);
        call(flowers_first ? "OnMarkButton1Click" : "OnMarkButton2Click");
        wait(1.0f);
        EXPECT_FALSE(flag("isPassed")) << flowers_first;
        call(flowers_first ? "OnMarkButton2Click" : "OnMarkButton1Click");
        wait(0.7f);
        EXPECT_FALSE(flag("isPassed")) << flowers_first;  // the check waits 0.8 s
        wait(0.2f);
        EXPECT_TRUE(flag("isPassed")) << flowers_first;
        for (const char* m : {"mark_1", "mark_2", "mark_3", "mark_4"}) EXPECT_TRUE(shown(m)) << m;
    }
}

// A food dropped within 80 units of the mouth is eaten; a bomb carried more than 200 units off
// the plate uncovers the next food, once.
TEST_F(Levels101To110, Level104FeedsWithinEightyAndMovesTheBombPastTwoHundred) {
    for (const Reach& c : std::vector<Reach>{{80, true}, {81, false}}) {
        ASSERT_NE(play(104), nullptr);
        object("apple")->rect().set_world_position(centre("target") + Vec2{0, c.off});
        call("OnDragEnd", arg(object("apple")));
        wait(0.7f);
        EXPECT_EQ(shown("banana"), c.hits) << c.off;
    }
    for (const Reach& c : std::vector<Reach>{{200, false}, {201, true}}) {
        ASSERT_NE(play(104), nullptr);
        GameObject* bomb = object("bomb");
        bomb->rect().set_world_position(bomb->rect().world_position() + Vec2{-c.off * 0.6f, c.off * 0.8f});
        call("OnBombDragEnd");
        EXPECT_EQ(shown("banana"), c.hits) << c.off;
        call("OnBombDragEnd");
        EXPECT_FALSE(shown("doughnut")) << c.off;  // a second move reveals nothing more
    }
}

// The fifth food eaten passes and leaves no next food to show past the end of the list.
TEST_F(Levels101To110, Level104PassesOnTheFifthFoodAndStaysInsideItsList) {
    ASSERT_NE(play(104), nullptr);
    for (const char* f : {"apple", "banana", "doughnut", "pizza", "burger"}) {
        EXPECT_FALSE(flag("isPassed")) << f;
        object(f)->rect().set_world_position(centre("target"));
        call("OnDragEnd", arg(object(f)));
        wait(0.7f);
    }
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_TRUE(shown("happy"));
}

// The switch can be pressed only while the light was last dropped within 200 units of it, and a
// later drop farther off makes it dead again.
TEST_F(Levels101To110, Level102SwitchWorksOnlyWithinTwoHundredUnitsOfTheLight) {
    for (const Reach& c : std::vector<Reach>{{200, true}, {201, false}}) {
        ASSERT_NE(play(102), nullptr);
        Button* button = object("lightSwitch")->get_component<Button>();
        EXPECT_FALSE(button->is_interactable()) << c.off;
        const Vec2 offset = centre("flash") - centre("dark/flashlight");
        object("flash")->rect().set_world_position(centre("lightSwitch") + offset +
                                                   Vec2{-c.off * 0.6f, c.off * 0.8f});
        call("OnDragEnd");  // before any update has moved the light after the flashlight
        EXPECT_EQ(button->is_interactable(), c.hits) << c.off;
        if (c.hits) {
            GameObject* s = object("lightSwitch");
            EXPECT_EQ(s->parent()->children().back(), s);  // above the flashlight, to be tapped
        }
        object("flash")->rect().set_world_position(centre("lightSwitch") + offset +
                                                   Vec2{300, 0});
        call("OnDragEnd");
        EXPECT_FALSE(button->is_interactable()) << c.off;
    }
}

// The lit patch follows the flashlight while the room under it stays on the wall; the light on
// switches the mask off and shows the whole room.
TEST_F(Levels101To110, Level102LightFollowsTheFlashlightOverAStillRoom) {
    ASSERT_NE(play(102), nullptr);
    const Vec2 room = centre("dark/flashlight/room");
    const Vec2 offset = centre("flash") - centre("dark/flashlight");
    object("flash")->rect().set_world_position(centre("flash") + Vec2{120, 90});
    step();
    EXPECT_NEAR(distance(centre("flash") - centre("dark/flashlight"), offset), 0, 0.01f);
    EXPECT_NEAR(distance(centre("dark/flashlight/room"), room), 0, 0.01f);
    call("Correct");
    EXPECT_FALSE(object("dark/flashlight")->get_component<RectMask>()->enabled());
    EXPECT_FALSE(shown("blackBg"));
    EXPECT_TRUE(shown("lightOn"));
    EXPECT_TRUE(success_felt());
    wait(1.6f);
    EXPECT_TRUE(passed());
}

// Every spin stops on one of the eight stops, never between them where the prize is, and ends
// wrong; the spin button does nothing while the wheel rolls, and the pointer turned then wins
// nothing.
TEST_F(Levels101To110, Level107SpinsAlwaysLoseAndRefuseTheWinWhileRolling) {
    ASSERT_NE(play(107), nullptr);
    for (int spin = 0; spin < 6; ++spin) {
        call("OnSpinButtonClick");
        step();
        EXPECT_TRUE(flag("isRolling")) << spin;
        call("OnSpinButtonClick");
        call("Correct");
        EXPECT_FALSE(flag("isPassed")) << spin;
        wait(1.5f);
        EXPECT_TRUE(flag("isRolling")) << spin;  // the second press did not start another spin
        wait(1.6f);
        EXPECT_FALSE(flag("isRolling")) << spin;
        EXPECT_TRUE(shown("wrong")) << spin;
        const float z = object("roller")->rect().local_euler().z;
        const float stops = z / 45.f;
        EXPECT_NEAR(stops, std::round(stops), 0.01f) << spin << ": " << z;
        wait(0.5f);
    }
    EXPECT_FALSE(success_felt());
    call("Correct");
    EXPECT_TRUE(flag("isPassed"));
    wait(1.1f);
    EXPECT_TRUE(passed());
}

// Nineteen taps leave him standing; the twentieth flattens him and passes, and every tap,
// the last included, knocks him over.
TEST_F(Levels101To110, Level110FlattensOnTheTwentiethTap) {
    ASSERT_NE(play(110), nullptr);
    Animator* anim = level_on_screen()->get_component<Animator>();
    ASSERT_NE(anim, nullptr);
    for (int tap = 1; tap <= 20; ++tap) {
        EXPECT_FALSE(flag("isPassed")) << tap;
        call("OnClick");
        EXPECT_EQ(number("clickNum"), 20 - tap);
        step();
        EXPECT_EQ(anim->current_state(), "Knocked") << tap;
        EXPECT_TRUE(shown("manFall")) << tap;
        wait(0.6f);
        EXPECT_EQ(anim->current_state(), "Standing") << tap;
    }
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_EQ(object("manUp")->get_component<Image>()->sprite.name, "levels/man_flat_up");
    EXPECT_EQ(object("manFall")->get_component<Image>()->sprite.name, "levels/man_flat_fall");
    wait(1.8f);
    EXPECT_TRUE(passed());
}

// A tap's trigger reset before the animator uses it does not knock him over.
TEST_F(Levels101To110, Level110ResetTriggerDropsAPendingTap) {
    ASSERT_NE(play(110), nullptr);
    Animator* anim = level_on_screen()->get_component<Animator>();
    ASSERT_NE(anim, nullptr);
    call("OnClick");
    call("ResetTrigger");
    step();
    EXPECT_EQ(anim->current_state(), "Standing");
    EXPECT_FALSE(shown("manFall"));
}

}  // namespace
}  // namespace wz::game::test
