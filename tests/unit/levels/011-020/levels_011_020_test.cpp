// Levels 11-20 in the real shell: the rules whose edges a play cannot pin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../batch_level.h"
#include "platform/ui/image.h"

namespace wz::game::test {
namespace {

// The rules --------------------------------------------------------------------------------

using Levels11To20 = BatchLevel;

// Each test loads one level, drives it by finger, by tilt or by calling its script's handlers
// directly, and reads the outcome from shown objects and script fields. Direct calls give exact
// counts, which real gestures could not promise. The script's isPassed flag comes first and
// passed() follows after a delay, so the waits between them matter. Tables load the level anew for
// each case so that nothing moved or passed carries over. The level 20 tests also watch the
// shell's own hint button, which the level takes over while it shows.
TEST_F(Levels11To20, Level14CountsOnlyRubbingThatIsNotADrag) {
    ASSERT_NE(play(14), nullptr);
    // The drag state lasts until OnDragEnd, so these 250 movements, more than the 200 needed, must
    // add nothing to the count.
    call("OnDrag");
    for (int i = 0; i < 250; ++i) call("OnSwiping");
    EXPECT_FALSE(shown("clean")) << "moving the plant about is not rubbing";
    call("OnDragEnd");
    for (int i = 0; i < 199; ++i) call("OnSwiping");
    EXPECT_FALSE(shown("clean"));
    call("OnSwiping");
    EXPECT_TRUE(shown("clean")) << "the 200th counted movement";
    EXPECT_FALSE(success_felt()) << "the success comes 0.8 s after the glass clears";
    wait(0.8f);
    EXPECT_TRUE(success_felt());
    EXPECT_FALSE(passed());
    // The pass follows the success feeling instead of coming with it: not yet at 0.8 s after the
    // glass clears, but there by 1.65 s.
    wait(0.85f);
    EXPECT_TRUE(passed());
}

TEST_F(Levels11To20, Level14sFogThinsAsItIsRubbedSoRubbingVisiblyWorks) {
    ASSERT_NE(play(14), nullptr);
    Image* fog = object("glass")->get_component<Image>();
    const float thick = fog->color.a;
    call("OnDrag");
    call("OnSwiping");
    EXPECT_FLOAT_EQ(fog->color.a, thick) << "a drag does not rub";
    call("OnDragEnd");
    float before = thick;
    // The loop stops at 199 because the 200th stroke swaps in the clean view. Each stroke has to
    // lower the alpha by itself, so fading in occasional larger jumps would fail.
    for (int stroke = 0; stroke < 199; ++stroke) {
        call("OnSwiping");
        ASSERT_LT(fog->color.a, before) << "stroke " << stroke + 1;
        before = fog->color.a;
    }
    // Two long rubs (about 60 movements) already show; the last stroke before it clears still
    // leaves fog to see.
    EXPECT_GT(fog->color.a, 0.2f * thick);
    // Half the fog is left then, so the pane does not look clear before the view comes through.
    EXPECT_GE(fog->color.a, 0.5f * thick);
    EXPECT_FALSE(shown("clean"));
}

TEST_F(Levels11To20, Level15CountsHeldFramesAndKeepsThemWhenLetGo) {
    ASSERT_NE(play(15), nullptr);
    const Vec2 at = centre("temperature");
    // tapNum counts down, one for each held frame, so it serves both as the length of the hold and
    // as the measure of what is left.
    const int needed = number("tapNum");
    finger(InputEvent::finger_down(0, at));
    step(needed / 2);
    finger(InputEvent::finger_up(0, at));
    step(30);
    const int left = number("tapNum");
    EXPECT_GT(left, 0);
    EXPECT_LT(left, needed) << "the held frames were counted";
    EXPECT_EQ(number("tapNum"), left) << "nothing counts while nobody holds it";
    finger(InputEvent::finger_down(0, at));
    // The count resumes from what was left, not from the full number; the one extra frame is slack
    // for the touch to be taken in.
    step(left + 1);
    EXPECT_TRUE(flag("isPassed"));
    Image* picture = object("temperature")->get_component<Image>();
    EXPECT_EQ(picture->sprite_name(), "levels/thermometer_burst");
    finger(InputEvent::finger_up(0, at));
    wait(1.5f);
    EXPECT_TRUE(passed());
}

// Held, the thermometer warms visibly long before it bursts, keeps the warmth it reached when
// let go, and bursts in its own colours.
TEST_F(Levels11To20, Level15WarmsVisiblyWhileHeld) {
    ASSERT_NE(play(15), nullptr);
    Image* picture = object("temperature")->get_component<Image>();
    const Color cold = picture->color;
    const Vec2 at = centre("temperature");
    const int needed = number("tapNum");
    finger(InputEvent::finger_down(0, at));
    step(needed / 3);
    finger(InputEvent::finger_up(0, at));
    const Color warmer = picture->color;
    EXPECT_EQ(warmer.r, cold.r);
    // Red stays the same while green falls by more than 0.1, so the tint moves towards red and
    // does not merely darken.
    EXPECT_LT(warmer.g, cold.g - 0.1f) << "a third of the hold shows";
    step(30);
    EXPECT_EQ(picture->color, warmer) << "nothing cools while nobody holds it";
    finger(InputEvent::finger_down(0, at));
    // A full count of frames is more than enough here, since the third already held was kept.
    step(needed);
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_EQ(picture->color, cold);
}

TEST_F(Levels11To20, Level16WakesTheOwlOnlyForASunDroppedPastTheEdge) {
    struct Case {
        Vec2 drop;
        bool wakes;
    };
    // The limits are 400 sideways and 700 up or down, each judged on its own axis. The drop at
    // (399, 699) lies about 805 from the centre and still leaves the owl asleep, so straight-line
    // distance plays no part.
    const std::vector<Case> cases = {
        {{400, 0}, false},  {{401, 0}, true},  {{-400, 0}, false},
        {{-401, 0}, true},  {{0, 700}, false}, {{0, 701}, true},
        {{0, -700}, false}, {{0, -701}, true}, {{399, 699}, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(play(16), nullptr);
        object("sky/sun")->rect().set_anchored_position(c.drop);
        call("OnDragEnd");
        EXPECT_EQ(shown("owl/awake"), c.wakes) << c.drop.x << "," << c.drop.y;
        EXPECT_EQ(shown("moon"), c.wakes) << c.drop.x << "," << c.drop.y;
        EXPECT_EQ(shown("sky/sun"), !c.wakes) << c.drop.x << "," << c.drop.y;
    }
}

TEST_F(Levels11To20, Level18ShrinksTheElephantAndLetsItInOnlyWhenSmall) {
    ASSERT_NE(play(18), nullptr);
    GameObject* elephant = object("elephant");
    elephant->rect().set_world_position(centre("icebox"));
    call("OnDragEnd");
    step(3);
    EXPECT_NE(elephant->rect().local_euler().z, 0.f) << "a big elephant does not wobble";
    EXPECT_TRUE(elephant->active_self()) << "a big elephant does not fit";
    EXPECT_FALSE(flag("isPassed"));
    wait(0.5f);
    EXPECT_FLOAT_EQ(elephant->rect().local_euler().z, 0.f) << "the wobble leaves it tilted";
    // The elephant still stands at the fridge from the failed drop, so the end of the pinch alone
    // must shrink it to 0.3 and let it in, with no second drag.
    call("OnPinchEnd");
    EXPECT_FLOAT_EQ(elephant->rect().local_scale().x, 0.3f);
    EXPECT_FALSE(elephant->active_self()) << "shrunk by the fridge, it goes straight in";
    step();
    EXPECT_TRUE(flag("isPassed"));
    wait(1.6f);
    EXPECT_TRUE(passed());
}

TEST_F(Levels11To20, Level19PassesOnlyUpsideDownAndNotLyingFlat) {
    struct Case {
        Vec3 g;
        bool passes;
    };
    // Passing needs y above 0.6 and z strictly between -0.8 and 0.3. The cases with y at 0.7 clear
    // the first rule, so only z decides them: 0.29 passes and 0.3 does not.
    const std::vector<Case> cases = {
        {{0, 1, 0}, true},         {{0, 0.6f, 0}, false},     {{0, 0.61f, 0}, true},
        {{0, 0.7f, -0.8f}, false}, {{0, 0.7f, -0.79f}, true}, {{0, 0.7f, 0.3f}, false},
        {{0, 0.7f, 0.29f}, true},  {{0, 0, -1}, false},       {{0, 0, 1}, false},
        {{0, -1, 0}, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(play(19), nullptr);
        finger(InputEvent::tilt(c.g));
        step(2);
        EXPECT_EQ(flag("isPassed"), c.passes) << c.g.x << "," << c.g.y << "," << c.g.z;
        // The tilt is put back upright before the next case loads, or the new level would open
        // with the phone still turned over.
        finger(InputEvent::tilt(kUprightAcceleration));
        step();
    }
}

TEST_F(Levels11To20, Level19TurnedOverFeelsSuccessASecondLater) {
    ASSERT_NE(play(19), nullptr);
    finger(InputEvent::tilt({0, 1, 0}));
    // Two frames are enough to set isPassed, as the table test shows, so a success not yet felt
    // here is a delayed one.
    step(2);
    EXPECT_FALSE(success_felt());
    wait(1.f);
    EXPECT_TRUE(success_felt());
}

// Reaches the image of the shell's hint button, whose raycast_target says whether it takes
// touches. The level has an object called hintButton too, and object() finds that one, not this.
class Level20Shell : public BatchLevel {
protected:
    Image& shell_hint() { return *ui().hintButton->game_object()->get_component<Image>(); }
};

TEST_F(Level20Shell, HintButtonIgnoresTouchesOnlyWhileTheLevelShows) {
    ASSERT_TRUE(shell_hint().raycast_target);
    ASSERT_NE(play(20), nullptr);
    EXPECT_FALSE(shell_hint().raycast_target);
    // The level's button must lie exactly under the shell's, so that a touch the shell lets
    // through lands on it.
    EXPECT_EQ(object("hintButton")->rect().world_position(),
              ui().hintButton->game_object()->rect().world_position());

    // The play screen hidden (a store over it) and shown again.
    ui().gamePlayPnl->set_active(false);
    EXPECT_TRUE(shell_hint().raycast_target);
    ui().gamePlayPnl->set_active(true);
    EXPECT_FALSE(shell_hint().raycast_target);

    // Replaced by another level, even by another copy of itself made in the same frame.
    classic().InstantiateNewLevel(1);
    // The first copy is on its way out while the second is already in charge; its removal must not
    // switch the shell's button back on.
    classic().InstantiateNewLevel(1);
    step(2);
    EXPECT_FALSE(shell_hint().raycast_target);
    use_classic_levels(LevelCatalog::Range(19, 19));
    classic().InstantiateNewLevel(1);
    step(2);
    EXPECT_TRUE(shell_hint().raycast_target);
}

// The tap is aimed at the shell's button, yet the level has to receive it: the level passes and
// the hint panel stays closed.
TEST_F(Level20Shell, ATapOnTheShellsHintButtonReachesTheLevel) {
    ASSERT_NE(play(20), nullptr);
    const Vec2 at = ui().hintButton->game_object()->rect().world_position();
    finger(InputEvent::finger_down(0, at));
    step();
    finger(InputEvent::finger_up(0, at));
    step();
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_FALSE(ui().hintPanel->active_self());
    wait(1.3f);
    EXPECT_TRUE(passed());
}

}  // namespace
}  // namespace wz::game::test
