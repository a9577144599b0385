// Numbers in object names, as level scripts and select screens read them.
#include "core/object_names.h"

#include <gtest/gtest.h>

namespace wz::game {
namespace {

// Runs tables of object names through the three number parsers and compares the optional results;
// a name without a usable number must give nullopt, never a made-up zero.
TEST(ObjectNames, LevelNumberFromLayoutNames) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"Level-12(Clone)", 12},
        {"Level-12", 12},
        {"Level-250(Clone)", 250},
        {"Level-007", 7},
        {"Level", std::nullopt},
        {"Level-", std::nullopt},
        {"Level-x(Clone)", std::nullopt},
        {"Level-99999999999", std::nullopt},  // overflows: no number, no crash
        {"Level12", std::nullopt},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(level_number_from_name(name), expected) << name;
}

TEST(ObjectNames, IndexInParentheses) {
    // A space before the parenthesis makes no difference, and empty parentheses give nullopt just
    // as a name without them does.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"Fish(3)", 3}, {"Button (12)", 12}, {"Level (180)", 180}, {"Box", std::nullopt}, {"Box()", std::nullopt},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(index_in_parentheses(name), expected) << name;
}

TEST(ObjectNames, WholeNameNumbers) {
    // The whole text has to be the number: outer spaces and a minus sign are accepted, but "12a"
    // does not give 12.
    EXPECT_EQ(parse_int("3"), 3);
    EXPECT_EQ(parse_int(" -8065 "), -8065);
    EXPECT_EQ(parse_int("12a"), std::nullopt);
    EXPECT_EQ(parse_int(""), std::nullopt);
}

}  // namespace
}  // namespace wz::game
