// Tests for Random: the reference PCG32 numbers, fixed sequences and the bounds of each draw.
#include "platform/services/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace wz {
namespace {

// Compares Random with exact numbers for known seeds, then checks the bounds and spread of its
// draws over many rounds. Seeds are fixed throughout, so the statistical tests give the same
// result on each run. The int and float forms of range differ at the top: the int maximum is
// excluded, while the float tests accept both ends.
TEST(Random, MatchesThePcg32ReferenceOutput) {
    Random random(42);
    const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t value : expected) EXPECT_EQ(random.next_u32(), value);
}

TEST(Random, SameSeedSameSequenceAndReseedRestarts) {
    Random a(7), b(7), c(8);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.range(0, 1000));
        EXPECT_EQ(first.back(), b.range(0, 1000));
    }
    // The generator has already moved on by 100 draws, so matching the first list again shows that
    // seed resets all of its state.
    a.seed(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.range(0, 1000), first[i]);
    int same = 0;
    for (int i = 0; i < 100; ++i) same += c.range(0, 1000) == first[i];
    // Unrelated sequences agree about once in 1000 draws, so 100 draws should give almost no
    // matches and 10 is a wide margin.
    EXPECT_LT(same, 10);
}

// Pinned draws: a change here changes every seeded play script.
TEST(Random, FixedSequencesForTheDraws) {
    Random random(42);
    std::vector<int> dice;
    for (int i = 0; i < 8; ++i) dice.push_back(random.range(1, 7));
    EXPECT_EQ(dice, (std::vector<int>{4, 4, 3, 2, 2, 5, 6, 4}));
    random.seed(42);
    // A float takes the top 24 bits of a draw: 0xa15c02b7 becomes 0xa15c02. Dividing by 2^24 keeps
    // value() below 1, whereas range divides by 2^24 - 1 and can reach its maximum.
    EXPECT_FLOAT_EQ(random.value(), 0x00a15c02 / 16777216.0f);
    EXPECT_FLOAT_EQ(random.range(-400.0f, 400.0f), -400.0f + 800.0f * (0x007b47f4 / 16777215.0f));
}

TEST(Random, IntRangesStayInBoundsAndReachEveryValue) {
    struct Case {
        int min, max;   // as passed: max is exclusive
        int low, high;  // what may come out, inclusive
    };
    // Equal bounds return that number, as with 9 and 9. Reversed bounds 5 and 1 give 2 to 5, so
    // the second argument stays excluded.
    const Case cases[] = {
        {1, 7, 1, 6}, {0, 4, 0, 3}, {-3, 2, -3, 1},
        {5, 6, 5, 5}, {9, 9, 9, 9}, {5, 1, 2, 5},  // reversed: counts down from min, above max
    };
    Random random(1);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.range(c.min, c.max);
            ASSERT_GE(v, c.low) << c.min << ".." << c.max;
            ASSERT_LE(v, c.high) << c.min << ".." << c.max;
            seen.insert(v);
        }
        // With at most six possible values, 2000 draws are enough to see each one, so the set size
        // must equal the whole span.
        EXPECT_EQ(int(seen.size()), c.high - c.low + 1) << c.min << ".." << c.max;
    }
    for (int i = 0; i < 1000; ++i) {
        // This span is 2^32 - 1, too large for an int, so computing max - min in signed arithmetic
        // would overflow.
        const int v = random.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        EXPECT_EQ(random.range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    }
}

TEST(Random, IntRangeIsNotBiasedTowardsLowValues) {
    // With a plain modulo, a span of 3 * 2^30 makes the lowest third twice as likely.
    Random random(3);
    constexpr int kDraws = 30000;
    constexpr int kThird = 1 << 30;
    // Adding the thirds one by one passes through -2^30 and 0 to 2^30, all of which fit an int.
    // The product 3 * 2^30 would not.
    constexpr int kTop = INT_MIN + kThird + kThird + kThird;
    int low = 0;
    for (int i = 0; i < kDraws; ++i) low += random.range(INT_MIN, kTop) < INT_MIN + kThird;
    // A fair draw puts about 10000 of 30000 in the lowest third, with 1500 allowed either way. The
    // modulo bias would give about 15000.
    EXPECT_NEAR(low, kDraws / 3, kDraws / 20);
}

TEST(Random, FloatsStayInTheirRanges) {
    Random random(5);
    // Each starts at the opposite end, so the draws replace both.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const float r = random.range(-400.0f, 400.0f);
        ASSERT_GE(r, -400.0f);
        ASSERT_LE(r, 400.0f);
        const float reversed = random.range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
        ASSERT_EQ(random.range(0.25f, 0.25f), 0.25f);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

}  // namespace
}  // namespace wz
