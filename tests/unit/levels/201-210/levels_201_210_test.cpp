// Levels 201-210 in the real shell: what a play cannot see, the shells the cannon leaves.
#include <gtest/gtest.h>

#include <algorithm>

#include "../batch_level.h"
#include "platform/input/input_event.h"

namespace wz::game::test {
namespace {

using Levels201To210 = BatchLevel;

// A finger held down for a minute fires thirty shells; only the last can hit, so the scene
// never holds more than that one beside what the layout brought, and none is left once the
// finger lifts and the last has flown off the top of the screen.
TEST_F(Levels201To210, Level209KeepsOneShellHoweverLongTheFingerStaysDown) {
    ASSERT_NE(play(209), nullptr);
    GameObject* scene = object("scene");
    ASSERT_NE(scene, nullptr);
    const size_t laid_out = scene->child_count();
    // Off the plane's track, so no shell hits and every one flies to the top.
    object("scene/dapao")->rect().set_anchored_position({-375, -248});
    finger(InputEvent::finger_down(0, {375, 700}));
    size_t most = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        step(1);
        most = std::max(most, scene->child_count());
    }
    EXPECT_LE(most, laid_out + 1);
    EXPECT_FALSE(flag("isPassed"));
    finger(InputEvent::finger_up(0, {375, 700}));
    step(60 * 3);
    EXPECT_EQ(scene->child_count(), laid_out);
}

}  // namespace
}  // namespace wz::game::test
