// Level 35's heavy lid in the real shell: one finger only budges the box, two lift the lid.
#include <gtest/gtest.h>

#include "../batch_level.h"

namespace wz::game::test {
namespace {

using Level35Lid = BatchLevel;

// One finger swiped up the box: the box hops and settles where it was, and nothing opens.
TEST_F(Level35Lid, OneFingerBudgesTheBoxAndDropsItBack) {
    ASSERT_NE(play(35), nullptr);
    GameObject* box = object("boxGroup/box_Close");
    ASSERT_NE(box, nullptr);
    const float rest = box->rect().anchored_position().y;
    const Vec2 from = centre("swipeArea");
    finger(InputEvent::finger_down(0, from));
    step(1);
    for (int i = 1; i <= 10; ++i) {
        finger(InputEvent::finger_move(0, from + Vec2{0, 30.f * i}));
        step(1);
    }
    finger(InputEvent::finger_up(0, from + Vec2{0, 300}));
    step(4);
    EXPECT_GT(box->rect().anchored_position().y, rest + 1) << "the box does not budge";
    step(30);
    EXPECT_FLOAT_EQ(box->rect().anchored_position().y, rest);
    EXPECT_TRUE(shown("boxGroup/box_Close"));
    EXPECT_FALSE(flag("isPassed"));
}

}  // namespace
}  // namespace wz::game::test
