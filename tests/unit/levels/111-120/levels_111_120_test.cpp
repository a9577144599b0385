// Levels 111-120 in the real shell: each threshold from both sides, and the rules a play reaches
// only by one path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../batch_level.h"

namespace wz::game::test {
namespace {

using Levels111To120 = BatchLevel;

// The bound is inclusive: 80 units from the target's centre passes, 80.5 does not.
TEST_F(Levels111To120, Level111SheltersTheSafeWithinEightyOfTheDryPatch) {
    struct Case {
        float off;
        bool passes;
    };
    for (const Case c : {Case{80.5f, false}, Case{80.f, true}, Case{0.f, true}}) {
        ASSERT_NE(play(111), nullptr);
        const Vec2 spot = centre("target");
        object("safeBox")->rect().set_world_position(spot + Vec2{0, c.off});
        call("OnDragEnd");
        EXPECT_EQ(flag("isPassed"), c.passes) << c.off;
        // The flag answers at once, but passed() is read after 1.6 s, so a miss must not pass late
        // either.
        wait(1.6f);
        EXPECT_EQ(passed(), c.passes) << c.off;
    }
}

TEST_F(Levels111To120, Level118OpensOnlyClearOfTheShelf) {
    struct Case {
        float x;
        bool opens;
    };
    // This bound is strict: at x -100 the box stays shut, at -100.5 it opens.
    for (const Case c : {Case{-100.f, false}, Case{-100.5f, true}}) {
        ASSERT_NE(play(118), nullptr);
        // A refused click must not use up the level, as the same play clicks again after the move.
        call("OnBoxClick");
        EXPECT_FALSE(flag("isPassed")) << "still under the shelf";
        GameObject* box = object("box");
        box->rect().set_anchored_position({c.x, box->rect().anchored_position().y});
        call("OnDragEnd");
        call("OnBoxClick");
        EXPECT_EQ(flag("isPassed"), c.opens) << c.x;
    }
}

TEST_F(Levels111To120, Level119CountsEachAnimalWithinTwoHundredOfItsOwnFood) {
    struct Case {
        float off;
        bool passes;
    };
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"mouse", "target (1)"}, {"rabbit", "target (2)"}, {"monkey", "target (3)"}};
    for (const Case c : {Case{200.5f, false}, Case{200.f, true}}) {
        ASSERT_NE(play(119), nullptr);
        // All three animals are placed before the single OnDragEnd, each left of its own food by
        // the same offset.
        for (const auto& [item, spot] : pairs)
            object(item)->rect().set_world_position(centre(spot) - Vec2{c.off, 0});
        call("OnDragEnd");
        EXPECT_EQ(flag("isPassed"), c.passes) << c.off;
        // Without the snap the mouse would still sit 200 units left of its plate.
        if (c.passes) {
            EXPECT_EQ(centre("mouse").x, centre("target (1)").x) << "snapped onto its plate";
        }
    }
}

}  // namespace
}  // namespace wz::game::test
