// Frame pacing on made-up clock readings: frames wait for their slot, and a late one does not
// make the next ones hurry.
#include "platform/backend/sdl/window_pacer.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

constexpr double kPeriod = 1.0 / 60;

TEST(FramePacerTest, AFrameOnTimeWaitsForTheRestOfItsSlot) {
    FramePacer pacer(kPeriod);
    pacer.start(10.0);
    EXPECT_NEAR(pacer.wait_after(10.005), kPeriod - 0.005, 1e-9);
    // The next slot follows the first, not the moment the wait was asked for.
    EXPECT_NEAR(pacer.wait_after(10.0 + kPeriod + 0.001), kPeriod - 0.001, 1e-9);
}

TEST(FramePacerTest, ALateFrameStartsAFreshSlotInsteadOfCatchingUp) {
    FramePacer pacer(kPeriod);
    pacer.start(0.0);
    const double stall = 0.5;  // thirty frames' worth
    EXPECT_EQ(pacer.wait_after(stall), 0);
    // The frame after the stall still gets a whole period, not a burst of zero waits.
    EXPECT_NEAR(pacer.wait_after(stall + 0.002), kPeriod - 0.002, 1e-9);
}

}  // namespace
}  // namespace wz
