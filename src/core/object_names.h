// Numbers carried in object names: "Level-12(Clone)" is level 12, "Button (12)" is button 12.
#pragma once

#include <optional>
#include <string_view>

namespace wz::game {

// Splits at every '-' and '(' and reads the second piece as a decimal number.
std::optional<int> level_number_from_name(std::string_view name);
// Splits at '(' and ')' and reads the second piece as a decimal number.
std::optional<int> index_in_parentheses(std::string_view name);
// A whole name that is a decimal number ("3" for the third hole); blanks around it are allowed.
std::optional<int> parse_int(std::string_view text);

}  // namespace wz::game
