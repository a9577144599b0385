// The window's pose indicator: the turn it draws for a reading gives that reading back, and it
// shows only while the phone is held other than upright.
#include "platform/backend/sdl/window_overlay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/input.h"

namespace wz {
namespace {

TEST(WindowOverlayTest, TheTurnDrawnForAReadingGivesThatReading) {
    const float h = std::sqrt(0.5f);
    const Vec3 readings[] = {kUprightAcceleration, {0, 1, 0},      {0, 0, 1},     {0, 0, -1},
                             {0.8f, -0.6f, 0},     {0, h, -h},     {0.6f, 0.8f, 0}, {h, 0.5f, -0.5f},
                             {-1, 0, 0},           {0, 0.7f, -0.7f}};
    for (Vec3 g : readings) {
        SCOPED_TRACE(testing::Message() << g.x << "," << g.y << "," << g.z);
        // A reading not quite one g long (as plays give) comes back as its direction.
        const float n = std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z);
        g = g * (1 / n);
        Vec3 back = gravity_for_turn(turn_for_gravity(g));
        EXPECT_NEAR(back.x, g.x, 1e-4);
        EXPECT_NEAR(back.y, g.y, 1e-4);
        EXPECT_NEAR(back.z, g.z, 1e-4);
    }
}

TEST(WindowOverlayTest, TurnsReadAsThePlayerHoldsThePhone) {
    struct Case {
        PhoneTurn turn;
        Vec3 reading;
    };
    const Case cases[] = {
        {{0, 0}, kUprightAcceleration},
        {{90, 0}, {0, 0, -1}},   // tipped away until flat: face up
        {{-90, 0}, {0, 0, 1}},   // tipped towards the player until flat: face down
        {{180, 0}, {0, 1, 0}},   // over the top: on its head
        {{0, 90}, {1, 0, 0}},    // rolled clockwise onto its right side
        {{0, -30}, {-0.5f, -std::sqrt(0.75f), 0}},
    };
    for (const auto& [turn, reading] : cases) {
        SCOPED_TRACE(testing::Message() << turn.pitch << "," << turn.roll);
        Vec3 g = gravity_for_turn(turn);
        EXPECT_NEAR(g.x, reading.x, 1e-5);
        EXPECT_NEAR(g.y, reading.y, 1e-5);
        EXPECT_NEAR(g.z, reading.z, 1e-5);
    }
}

TEST(WindowOverlayTest, TheIndicatorShowsOnlyWhileThePhoneIsHeldOtherThanUpright) {
    EXPECT_FALSE(shows_pose(kUprightAcceleration));
    EXPECT_FALSE(shows_pose({0.05f, -0.99f, 0}));  // a hand's tremble
    EXPECT_FALSE(shows_pose({6, 0, 0}));           // a shake is no way of holding it
    EXPECT_TRUE(shows_pose({0.8f, -0.6f, 0}));
    EXPECT_TRUE(shows_pose({0, 1, 0}));
}

}  // namespace
}  // namespace wz
