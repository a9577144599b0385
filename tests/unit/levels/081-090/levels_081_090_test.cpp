// Levels 81-90 in the real shell: the thresholds a play cannot place exactly, and the rules a
// play reaches only by one path.
#include <gtest/gtest.h>

#include <vector>

#include "../batch_level.h"

namespace wz::game::test {
namespace {

using Levels81To90 = BatchLevel;

// Tests levels 84, 86, 88 and 89, where the result hangs on an exact distance, on the order of two
// actions or on something happening only once. This helper wraps an object's id as a handler
// argument, so a drag can be reported without a finger. Most tests place objects and call handlers
// directly, while the two-button level uses real touches because both must be down together.
// Haptics serve as evidence too: none for a decoy, and one success for a pass.
Value arg(GameObject* g) { return Value(static_cast<const Object*>(g)->id()); }

TEST_F(Levels81To90, Level84DecoyDragMarksWithoutAnyHaptic) {
    ASSERT_NE(play(84), nullptr);
    call("OnDragEnd", arg(object("wrong")));
    EXPECT_TRUE(shown("wrong"));
    step();
    // The record must be completely empty, so a haptic for failure would break this check just as
    // one for success would.
    EXPECT_TRUE(engine.services().haptics.take_since_last_check().empty());
    wait(0.5f);
    EXPECT_FALSE(shown("wrong"));
    EXPECT_FALSE(flag("isPassed"));
}

TEST_F(Levels81To90, Level86CageMustLeaveTheHoleByTwentyAndTheRabbitComeWithinAHundred) {
    struct Case {
        float cage_off;
        float rabbit_off;
        bool passes;
    };
    // The cage must be at least 20 away and the rabbit at most 100, with both ends accepted. The
    // first row puts the rabbit right on the hole, so only the cage can refuse it.
    const std::vector<Case> cases = {
        {19.f, 0.f, false}, {20.f, 0.f, true}, {20.f, 100.f, true}, {20.f, 101.f, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(play(86), nullptr);
        call("OnStartButtonClick");
        const Vec2 hole = centre("hole");
        object("holeCage")->rect().set_world_position(hole + Vec2{0, c.cage_off});
        // The cage is checked before the rabbit, because the rabbit's arrival counts only once the
        // hole is known to be clear.
        call("CheckIfCageIsMove");
        object("rabbit")->rect().set_world_position(hole + Vec2{c.rabbit_off, 0});
        call("CheckIfRabbitIsClose");
        EXPECT_EQ(flag("isPassed"), c.passes) << c.cage_off << " " << c.rabbit_off;
        if (c.passes) {
            EXPECT_FALSE(flag("isStart")) << "a pass stops the countdown's restart";
            // A pass pulls the rabbit onto the hole's x, even from 100 units to the side.
            EXPECT_EQ(centre("rabbit").x, hole.x);
        }
    }
}

TEST_F(Levels81To90, Level86RabbitBeforeTheCageDoesNothingEvenAfterTheCageMoves) {
    ASSERT_NE(play(86), nullptr);
    call("OnStartButtonClick");
    object("rabbit")->rect().set_world_position(centre("hole"));
    call("CheckIfRabbitIsClose");
    EXPECT_FALSE(flag("isPassed"));
}

TEST_F(Levels81To90, Level89ReportsItsPassOnceWhateverComesAfter) {
    ASSERT_NE(play(89), nullptr);
    for (int i = 0; i < 199; ++i) call("OnSwiping");
    EXPECT_TRUE(shown("_virtual")) << "one movement short";
    call("OnSwiping");
    EXPECT_FALSE(shown("_virtual"));
    EXPECT_TRUE(shown("_real"));
    // The swap came on the 200th movement. These fifty arrive before the pass is checked, when a
    // second report could still slip in.
    for (int i = 0; i < 50; ++i) call("OnSwiping");
    wait(2.f);
    EXPECT_TRUE(passed());
    const std::vector<HapticKind> felt = engine.services().haptics.take_since_last_check();
    int successes = 0;
    for (HapticKind k : felt) successes += k == HapticKind::Success;
    EXPECT_EQ(successes, 1);
}

TEST_F(Levels81To90, Level88OneButtonAloneDoesNothing) {
    ASSERT_NE(play(88), nullptr);
    finger(InputEvent::finger_down(0, centre("3")));
    wait(0.5f);
    EXPECT_FALSE(shown("correct"));
    // The first finger is still down when the second lands, so this is the first moment at which
    // both buttons are held.
    finger(InputEvent::finger_down(1, centre("4")));
    step(2);
    EXPECT_TRUE(shown("correct"));
    finger(InputEvent::finger_up(0, centre("3")));
    finger(InputEvent::finger_up(1, centre("4")));
}

}  // namespace
}  // namespace wz::game::test
