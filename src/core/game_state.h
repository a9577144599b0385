// The UI states and play modes the whole game switches on, with the names saves and scripts use.
#pragma once

#include <optional>
#include <string_view>

namespace wz::game {

enum class GameState {
    Menu = 0,
    Play = 1,
    Pass = 2,
    Menu_Level = 3,
    Pass_Level = 4,
    Menu_Skin = 5,
    Play_Skin = 6,
    Store = 7,
    GetKeyStore = 8,
    Christmas = 9,
    Ach = 10,
    Cha = 11,
    ChaLevel1 = 12,
    ChaLevel2 = 13,
    ChaLevel3 = 14,
    ChaLevel4 = 15,
    ChaLevel5 = 16,
};

enum class GameMode {
    Classic = 0,
    Christmas = 1,
    Cha1 = 2,
    Cha2 = 3,
    Cha3 = 4,
    Cha4 = 5,
    Cha5 = 6,
};

inline constexpr int kChallengeSets = 5;
// A set's best-level counter at this value means all its levels are passed.
inline constexpr int kChallengeFinished = 11;

const char* game_state_name(GameState state);
// The saved name of a mode ("Classic", "Cha3"), which is also its name in play scripts.
const char* game_mode_name(GameMode mode);
// The mode a saved name stands for; nothing for any other text (a save from elsewhere).
std::optional<GameMode> game_mode_from_name(std::string_view name);

// Challenge set n (1-5) of a mode, or 0 for the classic and Christmas modes.
int challenge_set(GameMode mode);
GameMode challenge_mode(int set);
GameState challenge_level_state(int set);

}  // namespace wz::game
