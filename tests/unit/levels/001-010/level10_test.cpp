// Level 10's ticket in the real shell: carried away, it slides home rather than jumping.
#include <gtest/gtest.h>

#include "../batch_level.h"

namespace wz::game::test {
namespace {

using Level10Ticket = BatchLevel;

// Carries the ticket 250 units from home, lets go, and measures its distance three frames later
// and again after half a second. A first reading between 1 and 250 tells a slide from a jump.
TEST_F(Level10Ticket, ACarriedTicketFollowsTheFingerAndSlidesHome) {
    ASSERT_NE(play(10), nullptr);
    GameObject* ticket = object("ticket");
    ASSERT_NE(ticket, nullptr);
    const Vec2 home = ticket->rect().world_position();
    const Vec2 away = home + Vec2{-200, -150};
    finger(InputEvent::finger_down(0, home));
    step(1);
    for (int i = 1; i <= 10; ++i) {
        // Each frame covers a tenth of the way; at i = 5 the finger is at (-100, -75) from home.
        finger(InputEvent::finger_move(0, home + (away - home) * (i / 10.f)));
        step(1);
    }
    // The full distance is 250, so 150 leaves room for a ticket that trails the finger.
    EXPECT_GT(distance(ticket->rect().world_position(), home), 150.f) << "it does not follow";
    finger(InputEvent::finger_up(0, away));
    step(3);
    const float on_its_way = distance(ticket->rect().world_position(), home);
    EXPECT_GT(on_its_way, 1.f) << "it jumps home";
    EXPECT_LT(on_its_way, 250.f) << "it does not slide home";
    wait(0.5f);
    EXPECT_LT(distance(ticket->rect().world_position(), home), 0.5f);
    EXPECT_FALSE(flag("isPassed"));
}

}  // namespace
}  // namespace wz::game::test
