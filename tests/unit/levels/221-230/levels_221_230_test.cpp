// Levels 221-230 in the real shell: the counts and clocks a play reaches only roughly, and the
// latch that keeps a second success from counting.
#include <gtest/gtest.h>

#include <string>

#include "../batch_level.h"
#include "platform/ui/image.h"

namespace wz::game::test {
namespace {

class Levels221To230 : public BatchLevel {
protected:
    float decimal(const std::string& field) {
        const Value v = get(field);
        const float* f = v.as<float>();
        return f ? *f : -1.f;
    }
    float anchored_x(const std::string& path) {
        GameObject* g = object(path);
        return g ? g->rect().anchored_position().x : 0;
    }
    bool drawn(const std::string& path) {
        GameObject* g = object(path);
        const Image* image = g ? g->get_component<Image>() : nullptr;
        return image && image->enabled();
    }
};

// Twelve accepted touches leave the flight time at 1.4000001 and the mosquito flying; the
// thirteenth makes it 1.5000002, past 1.5, and catches it. Touches during a flight count for
// nothing.
TEST_F(Levels221To230, Level221CatchesTheMosquitoAtTheThirteenthAcceptedTouch) {
    ASSERT_NE(play(221), nullptr);
    for (int k = 1; k <= 12; ++k) {
        call("onWzTrg");
        call("onWzTrg");  // while it flies: not felt
        EXPECT_EQ(number("_num"), k);
        EXPECT_TRUE(flag("_isMove"));
        wait(decimal("_dur") + 0.05f);
        EXPECT_FALSE(flag("_isMove")) << k;
    }
    EXPECT_FLOAT_EQ(decimal("_dur"), 1.4000001f);
    EXPECT_FALSE(flag("isPassed"));
    EXPECT_TRUE(drawn("wenzi"));
    call("onWzTrg");
    EXPECT_FLOAT_EQ(decimal("_dur"), 1.5000002f);
    EXPECT_GT(decimal("_dur"), 1.5f);
    EXPECT_TRUE(flag("isPassed"));
    EXPECT_FALSE(drawn("wenzi"));
    EXPECT_TRUE(shown("wenzi/swenzi"));
    // A touch on the caught mosquito changes nothing.
    call("onWzTrg");
    EXPECT_EQ(number("_num"), 13);
    wait(2.6f);
    EXPECT_TRUE(passed());
}

// Contact with the arm adds up across presses; the bite comes once it is past 3 s, not at it.
TEST_F(Levels221To230, Level226BitesOnlyAfterMoreThanThreeSecondsOfContactInAll) {
    ASSERT_NE(play(226), nullptr);
    call("onDzTrg");
    wait(2.f);
    call("onDzExit");
    wait(1.f);
    call("onDzTrg");
    step(59);  // 2 s + 59 frames is just under 3 s
    EXPECT_FALSE(flag("_isXixue"));
    EXPECT_TRUE(shown("dz"));
    step(3);
    EXPECT_TRUE(flag("_isXixue"));
    EXPECT_TRUE(shown("xdz"));
    EXPECT_FALSE(shown("dz"));
    EXPECT_FALSE(flag("_isDz"));
}

// The hit stops the patrol where the mosquito is: it is not carried on by the tween it was in.
TEST_F(Levels221To230, Level229HitStopsThePatrolWhereItIs) {
    ASSERT_NE(play(229), nullptr);
    wait(0.8f);
    call("onB3Clk");
    wait(0.6f);
    ASSERT_TRUE(flag("isPassed"));
    const float x = anchored_x("wenzi");
    wait(2.f);
    EXPECT_FLOAT_EQ(anchored_x("wenzi"), x);
    EXPECT_FALSE(flag("_isB3Move"));
}

// A second success path after the latch shows the tick and reports the pass once.
TEST_F(Levels221To230, ASecondSuccessAfterTheLatchChangesNothing) {
    ASSERT_NE(play(225), nullptr);
    call("onWzClk");
    call("showCorrect", Value(0.f));
    wait(0.5f);
    EXPECT_FALSE(shown("correct"));
    wait(0.6f);
    EXPECT_TRUE(shown("correct"));
    EXPECT_TRUE(success_felt());
    wait(1.6f);
    EXPECT_TRUE(passed());
}

}  // namespace
}  // namespace wz::game::test
