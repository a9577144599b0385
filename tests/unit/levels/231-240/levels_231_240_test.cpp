// The gun levels in the real shell: the aim's limits, and the bus listeners living exactly as
// long as the level.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../batch_level.h"
#include "core/event_center.h"
#include "platform/input/input_event.h"

namespace wz::game::test {
namespace {

using Levels231To240 = BatchLevel;

// A finger on the strip beside the gun turns it 0.4° per pixel moved up; it stops at 57° and,
// moved below its rest, snaps back to 0°. Movement off the strip turns nothing.
TEST_F(Levels231To240, TheGunTurnsWithTheFingerBetweenItsLimits) {
    struct Case {
        float start;  // degrees
        float pixels_up;
        float expected;
    };
    const std::vector<Case> cases = {{0, 50, 20},     {0, 142, 56.8f}, {0, 143, 57},
                                     {0, 250, 57},    {30, -74, 0.4f}, {30, -76, 0},
                                     {56, 10, 57},    {0, -1, 0}};
    for (const Case& c : cases) {
        ASSERT_NE(play(231), nullptr);
        GameObject* gun = object("handle");
        gun->rect().set_local_euler_z(c.start);
        const Vec2 at = centre("swipeArea");
        finger(InputEvent::finger_down(0, at));
        step(1);
        finger(InputEvent::finger_move(0, at + Vec2{0, c.pixels_up}));
        step(1);
        finger(InputEvent::finger_up(0, at + Vec2{0, c.pixels_up}));
        step(1);
        EXPECT_NEAR(gun->rect().local_euler().z, c.expected, 1e-3f)
            << c.start << " turned by " << c.pixels_up;
    }
    ASSERT_NE(play(231), nullptr);
    const Vec2 off{375, 600};
    finger(InputEvent::finger_down(0, off));
    step(1);
    finger(InputEvent::finger_move(0, off + Vec2{0, 100}));
    step(1);
    EXPECT_FLOAT_EQ(object("handle")->rect().local_euler().z, 0);
    finger(InputEvent::finger_up(0, off));
    step(1);
}

// The aiming line's contacts reach the level on screen through the bus; a level that goes takes
// its listeners with it, so the next one alone hears them and none are left once it goes too.
TEST_F(Levels231To240, BusListenersLiveAsLongAsTheLevel) {
    ASSERT_NE(play(231), nullptr);
    EventCenter::Broadcast(EventCenterType::StayTarget);
    EXPECT_TRUE(flag("isTarget"));
    EventCenter::Broadcast(EventCenterType::ExitTarget);
    EXPECT_FALSE(flag("isTarget"));
    ASSERT_NE(play(235), nullptr);
    step(2);
    EventCenter::Broadcast(EventCenterType::StayTarget);
    EXPECT_TRUE(flag("isTarget"));
    engine.scene().destroy(level_on_screen());
    step(2);
    EXPECT_FALSE(EventCenter::HasEntry(EventCenterType::StayTarget));
    EXPECT_FALSE(EventCenter::HasEntry(EventCenterType::ExitTarget));
    EventCenter::Broadcast(EventCenterType::StayTarget);  // reaches nobody
}

}  // namespace
}  // namespace wz::game::test
