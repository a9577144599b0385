// The key names the engine understands, shared by front ends, play scripts and the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wz {

// Letters "A".."Z", digits "0".."9", "Space", "Escape" (the phone's back key), "Return",
// "Backspace", "Tab", "Shift", "Left", "Right", "Up", "Down" and "F1".."F12". Matching ignores
// case, so "q" and "space" name the same keys as "Q" and "Space"; the answer is the name as
// listed here, or nothing for a key the engine does not know.
std::optional<std::string> canonical_key_name(std::string_view name);

}  // namespace wz
