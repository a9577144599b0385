// The bounded cache behind rasterised text and sprites: what it evicts, and that it releases it.
#include "platform/render/lru_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wz {
namespace {

// Pairs a cache with a list of the values it releases, in order, so tests can check both what is
// left and what was let go. The callback holds this object's address, so a Released must stay
// where it was built. The list is declared first and therefore outlives the cache.
struct Released {
    std::vector<int> values;
    LruCache<std::string, int> cache;
    explicit Released(size_t budget) : cache(budget, [this](int& v) { values.push_back(v); }) {}
};

TEST(LruCache, EvictsTheLeastRecentlyUsedOverBudget) {
    Released r(3);
    r.cache.put("a", 1);
    r.cache.put("b", 2);
    r.cache.put("c", 3);
    ASSERT_NE(r.cache.find("a"), nullptr);  // "b" is now the oldest
    r.cache.put("d", 4);
    EXPECT_EQ(r.cache.find("b"), nullptr);
    EXPECT_NE(r.cache.find("a"), nullptr);
    EXPECT_EQ(r.values, std::vector<int>{2});
}

TEST(LruCache, CostsCountAgainstTheBudgetAndTheNewestAlwaysStays) {
    Released r(10);
    r.cache.put("small", 1, 4);
    // 4 + 25 exceeds 10, so "small" goes. "big" alone is still over budget but stays, leaving 25
    // in use.
    r.cache.put("big", 2, 25);
    EXPECT_EQ(r.cache.size(), 1u);
    EXPECT_NE(r.cache.find("big"), nullptr);
    EXPECT_EQ(r.cache.used(), 25u);
    EXPECT_EQ(r.values, std::vector<int>{1});
}

TEST(LruCache, ReplacingAndClearingReleaseTheOldValues) {
    Released r(10);
    r.cache.put("k", 1, 2);
    r.cache.put("k", 2, 3);
    EXPECT_EQ(*r.cache.find("k"), 2);
    // The replaced entry's cost of 2 is taken off before 3 is added, so this is 3 and not 5.
    EXPECT_EQ(r.cache.used(), 3u);
    r.cache.clear();
    EXPECT_EQ(r.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.cache.used(), 0u);
}

}  // namespace
}  // namespace wz
