// How the shell writes a level's play time for the analytics hooks: two decimals and "s".
#pragma once

#include <cstdio>
#include <string>

namespace wz::game {

inline std::string play_time_text(float seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2fs", double(seconds));
    return buffer;
}

}  // namespace wz::game
