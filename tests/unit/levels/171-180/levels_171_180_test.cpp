// Levels 171-180 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../batch_level.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/ui_manager.h"

namespace wz::game::test {
namespace {

class Levels171To180 : public BatchLevel {
protected:
    // A drag on `path` whose first event (the one that starts the drag) moves only to the
    // right and whose second moves by `delta`; then the finger lets go and the tweens run out.
    void drag_by(const std::string& path, Vec2 delta, Vec2 start = {12, 0}) {
        const Vec2 at = centre(path);
        const Vec2 started = at + start;
        finger(InputEvent::finger_down(0, at));
        step();
        finger(InputEvent::finger_move(0, started));
        step();
        finger(InputEvent::finger_move(0, started + delta));
        step();
        finger(InputEvent::finger_up(0, started + delta));
        step(40);
    }
    float anchored_y(const std::string& path) {
        GameObject* g = object(path);
        return g ? g->rect().anchored_position().y : 0;
    }
    void set_anchored(const std::string& path, Vec2 p) {
        if (GameObject* g = object(path)) g->rect().set_anchored_position(p);
    }
    std::string label(const std::string& path) {
        GameObject* g = object(path);
        const Text* t = g ? g->get_component<Text>() : nullptr;
        return t ? t->text : "";
    }
    Button* ui_button(const std::string& path) {
        GameObject* g = object(path);
        return g ? g->get_component<Button>() : nullptr;
    }
    Image* skin_image() { return ui().play_SkinButton->game_object()->get_component<Image>(); }
};

// OK passes at the answer only, one step either side says no; the count stops at 0 going down
// and has no top going up.
TEST_F(Levels171To180, StepCountersPassOnlyAtTheirAnswer) {
    struct Case {
        int level;
        int taps;
        bool right;
    };
    const std::vector<Case> cases = {{171, 9, false},  {171, 10, true}, {171, 11, false},
                                     {172, 11, false}, {172, 12, true}, {172, 13, false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(c.level), nullptr);
        for (int i = 0; i < c.taps; ++i) call("onRBtnClk");
        EXPECT_EQ(label("display/num"), std::to_string(c.taps));
        ui_button("OkBtn")->click();
        EXPECT_EQ(flag("isPassed"), c.right) << c.level << " " << c.taps;
        EXPECT_EQ(shown("wrong"), !c.right) << c.level << " " << c.taps;
        // Won, the pad is dead; wrong, it goes on.
        call("onClearBtnClk");
        EXPECT_EQ(number("_num"), c.right ? c.taps : 0);
    }
}

TEST_F(Levels171To180, StepCounterStopsAtZeroAndCountsPastNinetyNine) {
    ASSERT_NE(play(171), nullptr);
    call("onLBtnClk");
    EXPECT_EQ(label("display/num"), "0");
    for (int i = 0; i < 120; ++i) call("onRBtnClk");
    EXPECT_EQ(label("display/num"), "120");
    call("onLBtnClk");
    EXPECT_EQ(label("display/num"), "119");
    ui_button("deleteBtn")->click();
    EXPECT_EQ(label("display/num"), "0");
    EXPECT_FALSE(flag("isPassed"));
}

// The knob moves only on a drag event of more than 2 pixels up or down, and only towards a
// step it is not already on.
TEST_F(Levels171To180, Level173KnobMovesOnlyPastTwoPixels) {
    constexpr float kWarm = -240.4f, kMiddle = -252.1f, kCold = -263.8f;
    struct Case {
        float from;
        float dy;
        float ends;
    };
    const std::vector<Case> cases = {
        {kMiddle, 2.f, kMiddle}, {kMiddle, 2.5f, kWarm},  {kMiddle, -2.f, kMiddle},
        {kMiddle, -2.5f, kCold}, {kCold, 2.f, kCold},     {kCold, 2.5f, kMiddle},
        {kCold, -30.f, kCold},   {kWarm, -30.f, kWarm},   {kWarm, 30.f, kWarm}};
    for (const Case& c : cases) {
        ASSERT_NE(play(173), nullptr);
        set_anchored("switch/dw", {0, c.from});
        drag_by("switch/dw", {0, c.dy});
        EXPECT_FLOAT_EQ(anchored_y("switch/dw"), c.ends) << c.from << " " << c.dy;
        EXPECT_EQ(flag("isPassed"), c.ends == kWarm && c.from != kWarm) << c.from << " " << c.dy;
        EXPECT_EQ(shown("nuan"), flag("isPassed")) << c.from << " " << c.dy;
        // The knob was put there by hand in the cold look; only a move changes the look.
        EXPECT_EQ(shown("rq1"), c.ends != c.from && c.ends != kCold) << c.from << " " << c.dy;
        EXPECT_EQ(shown("leng"), !flag("isPassed")) << c.from << " " << c.dy;
    }
}

// A swing counts when the hammer ends it strictly within sqrt(8000) of the bell; three such
// swings, not necessarily in a row, wake the sleeper.
TEST_F(Levels171To180, Level174RingsTheBellOnlyWithinItsReach) {
    for (const float off : {89.4f, 89.5f}) {
        ASSERT_NE(play(174), nullptr);
        const Vec2 bell = object("lingdan")->rect().anchored_position();
        set_anchored("chuizi", bell + Vec2{off, 0});
        call("onCzBtnClk");
        step(10);
        const bool hit = off < 89.45f;
        EXPECT_EQ(number("_clkNum"), hit ? 1 : 0) << off;
        EXPECT_EQ(shown("v1"), hit) << off;
    }
    ASSERT_NE(play(174), nullptr);
    const Vec2 bell = object("lingdan")->rect().anchored_position();
    for (const Vec2 at : {bell, bell + Vec2{300, 0}, bell, bell + Vec2{0, 60}}) {
        set_anchored("chuizi", at);
        call("onCzBtnClk");
        step(10);
    }
    EXPECT_EQ(number("_clkNum"), 3);
    EXPECT_TRUE(shown("v3"));
    EXPECT_FALSE(shown("v2"));
    EXPECT_TRUE(shown("wake"));
    EXPECT_FALSE(shown("zz"));
    EXPECT_TRUE(flag("isPassed"));
}

// The shell's Skins button lets taps through only while the level shows and is not yet won:
// hiding the level, or winning it, gives the button its taps back, and a flag the shell had
// off stays off.
TEST_F(Levels171To180, Level175LendsTheSkinsButtonOnlyWhileItShows) {
    ASSERT_NE(play(175), nullptr);
    Image* skin = skin_image();
    ASSERT_NE(skin, nullptr);
    EXPECT_FALSE(skin->raycast_target);
    GameObject* button = object("btn");
    EXPECT_EQ(button->rect().world_position(),
              ui().play_SkinButton->game_object()->rect().world_position());
    level_on_screen()->set_active(false);
    EXPECT_TRUE(skin->raycast_target);
    level_on_screen()->set_active(true);
    EXPECT_FALSE(skin->raycast_target);
    call("onBtnClk");
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_TRUE(skin->raycast_target);
    level_on_screen()->set_active(false);
    level_on_screen()->set_active(true);
    EXPECT_TRUE(skin->raycast_target);

    // Replaced by two copies of itself made in the same frame, then by another level.
    ASSERT_NE(play(175), nullptr);
    classic().InstantiateNewLevel(1);
    classic().InstantiateNewLevel(1);
    step(2);
    EXPECT_FALSE(skin->raycast_target);
    use_classic_levels(LevelCatalog::Range(174, 174));
    classic().InstantiateNewLevel(1);
    step(2);
    EXPECT_TRUE(skin->raycast_target);

    skin->raycast_target = false;
    ASSERT_NE(play(175), nullptr);
    level_on_screen()->set_active(false);
    EXPECT_FALSE(skin->raycast_target);
}

// Shot while nobody holds the target, it hops up and lands back where it hung; held by a
// finger, it takes the arrow.
TEST_F(Levels171To180, Level176HitsOnlyAHeldTarget) {
    ASSERT_NE(play(176), nullptr);
    call("onPlayerTrg");
    step(2);
    EXPECT_GT(anchored_y("bazi"), 69.f);
    step(10);
    EXPECT_FLOAT_EQ(anchored_y("bazi"), 69.f);
    EXPECT_FALSE(shown("bazi/dk"));
    EXPECT_FALSE(flag("isPassed"));
    const Vec2 target = centre("bazi");
    finger(InputEvent::finger_down(1, target));
    step();
    call("onPlayerTrg");
    EXPECT_TRUE(shown("bazi/dk"));
    EXPECT_TRUE(flag("isPassed"));
    finger(InputEvent::finger_up(1, target));
    step();
}

// The arrow turns on a drag event of more than 2 pixels down or to the right, and only then.
TEST_F(Levels171To180, Level177TurnsOnlyDownOrRightPastTwoPixels) {
    struct Case {
        Vec2 d;
        bool turns;
    };
    const std::vector<Case> cases = {{{0, -2.f}, false}, {{0, -2.5f}, true}, {{2.f, 0}, false},
                                     {{2.5f, 0}, true},  {{0, 30}, false},   {{-30, 0}, false},
                                     {{-30, 30}, false}};
    for (const Case& c : cases) {
        ASSERT_NE(play(177), nullptr);
        // The drag starts with a move straight up, which turns nothing.
        drag_by("dir", c.d, {0, 12});
        EXPECT_EQ(flag("isPassed"), c.turns) << c.d.x << "," << c.d.y;
        EXPECT_EQ(object("dir")->rect().local_euler().z != 0.f, c.turns) << c.d.x << "," << c.d.y;
    }
}

// A drag event of more than 2 pixels to the left sinks the screw 5 further, down to -30 where
// its head meets the plank; the screw is home once the event finds it at -25 or lower.
TEST_F(Levels171To180, Level178ScrewIsHomeAtMinusTwentyFive) {
    struct Case {
        float y;
        float dx;
        bool home;
        float ends;
    };
    const std::vector<Case> cases = {{-20.f, -2.5f, false, -25.f},
                                     {-25.f, -2.5f, true, -30.f},
                                     {-25.f, -2.f, false, -25.f},
                                     {-25.f, 30.f, false, -25.f},
                                     {-28.f, -2.5f, true, -30.f}};
    for (const Case& c : cases) {
        ASSERT_NE(play(178), nullptr);
        set_anchored("board/lsd", {0, c.y});
        drag_by("board/lsd", {c.dx, 0});
        EXPECT_EQ(flag("isPassed"), c.home) << c.y << " " << c.dx;
        EXPECT_FLOAT_EQ(anchored_y("board/lsd"), c.ends) << c.y << " " << c.dx;
    }
}

// Dropped strictly within sqrt(2000) of the mouth, the close button is eaten; farther, it
// stays where it fell.
TEST_F(Levels171To180, Level179EatsTheButtonOnlyInTheMouth) {
    for (const float off : {44.7f, 44.8f}) {
        ASSERT_NE(play(179), nullptr);
        const Vec2 mouth = object("mouth")->rect().anchored_position();
        set_anchored("xBtn", mouth + Vec2{0, off});
        call("onXBtnDragEnd");
        step(20);
        const bool eaten = off < 44.72f;
        EXPECT_EQ(flag("isPassed"), eaten) << off;
        EXPECT_EQ(shown("mouth"), !eaten) << off;
        const Vec2 at = object("xBtn")->rect().anchored_position();
        EXPECT_FLOAT_EQ(at.y, eaten ? mouth.y : mouth.y + off) << off;
    }
}

// Seven slaps over both mosquitoes, the seventh on the second; a hand slapped again while it
// still bounces comes back to where it hangs.
TEST_F(Levels171To180, Level180NeedsSevenSlapsEndingOnTheSecond) {
    ASSERT_NE(play(180), nullptr);
    const float rest = anchored_y("hand");
    for (int i = 0; i < 3; ++i) {
        call("onWenClk");
        step(3);
    }
    EXPECT_FALSE(shown("wen"));
    step(60);
    EXPECT_FLOAT_EQ(anchored_y("hand"), rest);
    for (int i = 0; i < 3; ++i) call("onWen2Clk");
    EXPECT_EQ(number("_clkNum"), 6);
    EXPECT_FALSE(flag("isPassed"));
    EXPECT_TRUE(shown("wen2"));
    call("onWen2Clk");
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_FALSE(shown("wen2"));
    EXPECT_FALSE(shown("hand2"));
    call("onWen2Clk");
    EXPECT_EQ(number("_clkNum"), 7);
}

}  // namespace
}  // namespace wz::game::test
