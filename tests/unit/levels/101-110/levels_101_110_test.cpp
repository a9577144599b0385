// Levels 101-110 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <vector>

#include "../batch_level.h"
#include "platform/scene/scene.h"

namespace wz::game::test {
namespace {

using Levels101To110 = BatchLevel;

struct Reach {
    float off;
    bool hits;
};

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

}  // namespace
}  // namespace wz::game::test
