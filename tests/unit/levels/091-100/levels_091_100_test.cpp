// Levels 91-100 in the real shell: the rules a play cannot reach through the input path.
#include <gtest/gtest.h>

#include <algorithm>

#include "../batch_level.h"
#include "platform/anim/tween_animation.h"

namespace wz::game::test {
namespace {

using Levels91To100 = BatchLevel;

// A play cannot drag hidden clouds, but a drag event already queued for the second cloud still
// arrives after the first has joined them: the rain must fall, and the level pass, only once.
TEST_F(Levels91To100, Level94CloudsUniteOnlyOnce) {
    ASSERT_NE(play(94), nullptr);
    GameObject* one = object("cloud_1");
    GameObject* two = object("cloud_2");
    ASSERT_TRUE(one && two);
    two->rect().set_world_position(one->rect().world_position());
    call("OnDrag");
    EXPECT_TRUE(flag("isUnite"));
    EXPECT_FALSE(shown("cloud_1"));
    EXPECT_TRUE(shown("rain"));

    one->set_active(true);
    two->set_active(true);
    call("OnDrag");
    EXPECT_TRUE(shown("cloud_1")) << "a second meeting of the clouds is not a second rain";
    wait(3.0f);
    const auto felt = engine.services().haptics.take_since_last_check();
    EXPECT_EQ(std::count(felt.begin(), felt.end(), HapticKind::Success), 1);
    EXPECT_TRUE(passed());
}

// The board is big enough to reach the top bar when flung: it slides along the scene's panel
// instead, so it never covers the shell's buttons.
TEST_F(Levels91To100, Level91BoardStaysBelowTheTopBar) {
    ASSERT_NE(play(91), nullptr);
    const Vec2 from = centre("table/dragPanel");
    const float bar_bottom = ui().play_SkinButton->game_object()->rect().world_bounds().y;
    finger(InputEvent::finger_down(0, from));
    step();
    for (int i = 1; i <= 30; ++i) {
        finger(InputEvent::finger_move(0, from + Vec2{10.f * i, 40.f * i}));
        step();
    }
    const Rect board = object("table/dragPanel")->rect().world_bounds();
    finger(InputEvent::finger_up(0, from + Vec2{300, 1200}));
    step();
    EXPECT_LT(board.y + board.h, bar_bottom);
    EXPECT_GT(board.x, from.x - 150 + 100) << "the board still moves right, off the queen";
}

// Nine knocks only ring the glass; the tenth breaks it.
TEST_F(Levels91To100, Level97RingsOnEachKnockAndBreaksOnTheTenth) {
    ASSERT_NE(play(97), nullptr);
    auto* ring = object("glass")->get_component<TweenAnimation>();
    ASSERT_NE(ring, nullptr);
    for (int knock = 1; knock <= 9; ++knock) {
        call("OnTap");
        EXPECT_TRUE(ring->is_playing()) << knock;
        EXPECT_TRUE(shown("glass")) << knock;
        wait(0.3f);
    }
    call("OnTap");
    EXPECT_FALSE(shown("glass"));
    EXPECT_TRUE(shown("glassBreaked"));
}

}  // namespace
}  // namespace wz::game::test
