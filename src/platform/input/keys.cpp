// Key-name lookup: one spelling per key whatever case a script or a front end uses.
#include "platform/input/keys.h"

#include <array>
#include <cctype>

namespace wz {

namespace {

// No entry here is one character long, so canonical_key_name can settle single letters and digits
// before it looks at this list.
constexpr std::array<std::string_view, 10> kNamedKeys = {
    "Space", "Escape", "Return", "Backspace", "Tab", "Shift", "Left", "Right", "Up", "Down"};
constexpr int kFunctionKeyCount = 12;

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The sizes are equal by now, so one index is valid for both strings.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Takes F or f and one or two digits with no leading zero: "f7" gives 7 and "F12" gives 12, while
// "F", "F07" and "F13" give nothing.
std::optional<int> function_key_number(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || (name[0] != 'F' && name[0] != 'f') || name[1] == '0')
        return std::nullopt;
    int n = 0;
    for (char c : name.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        // For "F12", n goes from 0 to 1 to 12.
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > kFunctionKeyCount) return std::nullopt;
    return n;
}

}  // namespace

std::optional<std::string> canonical_key_name(std::string_view name) {
    if (name.size() == 1) {
        // The ctype functions need a value in unsigned char range; a plain char may be negative.
        unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c)) return std::string(1, char(std::toupper(c)));
        if (std::isdigit(c)) return std::string(name);
        return std::nullopt;
    }
    for (std::string_view k : kNamedKeys)
        if (same_ignoring_case(k, name)) return std::string(k);
    if (auto n = function_key_number(name)) return "F" + std::to_string(*n);
    return std::nullopt;
}

}  // namespace wz
