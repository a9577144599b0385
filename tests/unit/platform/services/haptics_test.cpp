// Tests for Haptics: the history play scripts check, the log line and the kind names.
#include "platform/services/haptics.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"

namespace wz {
namespace {

// trigger() adds the kind to a history, writes a log line and calls the motor function if one is
// set. saw() looks at the history without changing it, while take_since_last_check() returns it in
// order and empties it. That is why Success is seen before the take and not after.
TEST(Haptics, HistoryIsClearedByEachCheck) {
    Haptics haptics;
    haptics.trigger(HapticKind::Success);
    haptics.trigger(HapticKind::LightImpact);
    EXPECT_TRUE(haptics.saw(HapticKind::Success));
    EXPECT_FALSE(haptics.saw(HapticKind::Failure));
    EXPECT_EQ(haptics.take_since_last_check(),
              (std::vector<HapticKind>{HapticKind::Success, HapticKind::LightImpact}));
    EXPECT_FALSE(haptics.saw(HapticKind::Success));
    EXPECT_TRUE(haptics.take_since_last_check().empty());
}

TEST(Haptics, LogsAndDrivesTheMotor) {
    Haptics haptics;
    std::vector<HapticKind> motor;
    haptics.set_motor([&](HapticKind kind) { motor.push_back(kind); });
    // The log is shared by the process, so an older failure line could otherwise satisfy the
    // check.
    Log::clear_recent();
    haptics.trigger(HapticKind::Failure);
    EXPECT_TRUE(Log::contains("haptic: failure"));
    EXPECT_EQ(motor, std::vector<HapticKind>{HapticKind::Failure});
}

TEST(Haptics, KindNamesRoundTrip) {
    // Failure is taken as the last kind, so one added after it would go untested here.
    for (int i = 0; i <= int(HapticKind::Failure); ++i) {
        const auto kind = HapticKind(i);
        EXPECT_EQ(parse_haptic_kind(haptic_kind_name(kind)), kind);
        EXPECT_EQ(parse_haptic_kind(std::to_string(i)), kind);
    }
    // Names match whatever their letter case.
    EXPECT_EQ(parse_haptic_kind("HeavyImpact"), HapticKind::HeavyImpact);
    EXPECT_EQ(parse_haptic_kind("SUCCESS"), HapticKind::Success);
    EXPECT_EQ(parse_haptic_kind("7"), std::nullopt);
    EXPECT_EQ(parse_haptic_kind("buzz"), std::nullopt);
    EXPECT_EQ(parse_haptic_kind(""), std::nullopt);
}

}  // namespace
}  // namespace wz
