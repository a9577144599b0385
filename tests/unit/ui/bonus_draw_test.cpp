// The bonus gift pays by its draw: two keys from a draw of 0.8 up, one below, and the claim adds
// what the opened gift showed. Each case seeds the draw it needs, so no other use of the random
// source changes what is tested.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../flow/game_test_support.h"
#include "core/game_manager.h"
#include "platform/services/random.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"

namespace wz::game::test {
namespace {

// A seed whose first draw in [0, 1] falls in [low, high).
std::optional<uint64_t> seed_drawing(float low, float high) {
    for (uint64_t seed = 1; seed < 1'000'000; ++seed) {
        Random r(seed);
        const float v = r.range(0.f, 1.f);
        if (v >= low && v < high) return seed;
    }
    return std::nullopt;
}

class BonusDraw : public GameTest {};

TEST_F(BonusDraw, FromFourFifthsUpAGiftPaysTwoKeysAndBelowOne) {
    struct Case {
        float low, high;
        int keys;
    };
    const Case cases[] = {
        {0.f, 0.05f, 1},
        {0.795f, 0.8f, 1},
        {0.8f, 0.805f, 2},
        {0.95f, 1.f, 2},
    };
    for (const Case& c : cases) {
        const std::optional<uint64_t> seed = seed_drawing(c.low, c.high);
        ASSERT_TRUE(seed) << c.low;
        engine.services().random.seed(*seed);
        ui().OnBonusCallback();
        EXPECT_EQ(ui().bonusKeyText->text, "x " + std::to_string(c.keys)) << "draw in [" << c.low << ", " << c.high << ")";
        const int before = GameManager::KeyNum;
        ui().OnBonusCliamClick();
        step(1);
        EXPECT_EQ(GameManager::KeyNum, before + c.keys) << "draw in [" << c.low << ", " << c.high << ")";
    }
}

}  // namespace
}  // namespace wz::game::test
