// Name parsing without exceptions: a name that carries no number is an answer, not a crash.
#include "core/object_names.h"

#include <charconv>
#include <vector>

namespace wz::game {
namespace {

// Reads numbers out of object names by cutting them at separators and parsing the second piece.
// "Level-12(Clone)" becomes "Level", "12" and "Clone)", which gives 12. The pieces are views into
// the caller's text, which must outlive them, and empty pieces are kept.
std::vector<std::string_view> split(std::string_view s, std::string_view separators) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one past the last character so that the final piece is stored too.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || separators.find(s[i]) != std::string_view::npos) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::optional<int> second_piece(std::string_view name, std::string_view separators) {
    auto parts = split(name, separators);
    if (parts.size() < 2) return std::nullopt;
    return parse_int(parts[1]);
}

}  // namespace

std::optional<int> parse_int(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test rejects trailing text such as "12a"; ec covers text without digits and numbers
    // too large for int.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> level_number_from_name(std::string_view name) { return second_piece(name, "-("); }

std::optional<int> index_in_parentheses(std::string_view name) { return second_piece(name, "()"); }

}  // namespace wz::game
