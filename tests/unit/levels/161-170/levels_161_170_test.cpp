// Levels 161-170 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../batch_level.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace wz::game::test {
namespace {

using Levels161To170 = BatchLevel;

// A footprint the broom touches after the push ended stays; during the next push it goes.
TEST_F(Levels161To170, Level161SweepsOnlyWhileTheBroomIsPushed) {
    ASSERT_NE(play(161), nullptr);
    call("OnDragEnd");
    call("onJiaoyin2Trig");
    EXPECT_TRUE(shown("jy2"));
    EXPECT_EQ(number("_jiaoyinNum"), 6);
    call("OnDrag");
    EXPECT_EQ(object("saoba")->sibling_index(), 7);
    call("onJiaoyin2Trig");
    call("onJiaoyin2Trig");
    EXPECT_FALSE(shown("jy2"));
    EXPECT_EQ(number("_jiaoyinNum"), 5) << "a footprint gone is not swept twice";
}

}  // namespace
}  // namespace wz::game::test
