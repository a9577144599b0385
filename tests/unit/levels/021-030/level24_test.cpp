// Level 24's split switch in the real shell: a half pressed alone is seen to give, and lights
// nothing.
#include <gtest/gtest.h>

#include "../batch_level.h"

namespace wz::game::test {
namespace {

using Level24Switch = BatchLevel;

TEST_F(Level24Switch, AHalfHeldAloneSinksAndRisesAgainWithoutLightingTheBulb) {
    ASSERT_NE(play(24), nullptr);
    for (const char* half : {"Part 1", "Part 2"}) {
        GameObject* pressed = object(half);
        ASSERT_NE(pressed, nullptr) << half;
        finger(InputEvent::finger_down(0, centre(half)));
        step(2);
        EXPECT_LT(pressed->rect().local_scale().x, 1.f) << half << " does not give";
        finger(InputEvent::finger_up(0, centre(half)));
        step(2);
        EXPECT_FLOAT_EQ(pressed->rect().local_scale().x, 1.f) << half << " stays down";
        EXPECT_FALSE(flag("isPassed")) << half;
    }
}

}  // namespace
}  // namespace wz::game::test
