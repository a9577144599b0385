// Names of the UI states and play modes.
#include "core/game_state.h"

#include "core/tag_ids.h"

namespace wz::game {

// Turns states and modes into text, modes back from text, and challenge sets into modes and states
// by arithmetic. The name switches have no default label; a value outside the enum falls through
// to the return after them. The set functions rely on Cha1 to Cha5 and ChaLevel1 to ChaLevel5
// being consecutive in the header.
const char* game_state_name(GameState state) {
    switch (state) {
        case GameState::Menu:
            return "Menu";
        case GameState::Play:
            return "Play";
        case GameState::Pass:
            return "Pass";
        case GameState::Menu_Level:
            return "Menu_Level";
        case GameState::Pass_Level:
            return "Pass_Level";
        case GameState::Menu_Skin:
            return "Menu_Skin";
        case GameState::Play_Skin:
            return "Play_Skin";
        case GameState::Store:
            return "Store";
        case GameState::GetKeyStore:
            return "GetKeyStore";
        case GameState::Christmas:
            return "Christmas";
        case GameState::Ach:
            return "Ach";
        case GameState::Cha:
            return "Cha";
        case GameState::ChaLevel1:
            return "ChaLevel1";
        case GameState::ChaLevel2:
            return "ChaLevel2";
        case GameState::ChaLevel3:
            return "ChaLevel3";
        case GameState::ChaLevel4:
            return "ChaLevel4";
        case GameState::ChaLevel5:
            return "ChaLevel5";
    }
    return "Menu";
}

const char* game_mode_name(GameMode mode) {
    switch (mode) {
        case GameMode::Classic:
            return TagIDs::ModeClassic;
        case GameMode::Christmas:
            return TagIDs::ModeChristmas;
        case GameMode::Cha1:
            return TagIDs::ModeCha1;
        case GameMode::Cha2:
            return TagIDs::ModeCha2;
        case GameMode::Cha3:
            return TagIDs::ModeCha3;
        case GameMode::Cha4:
            return TagIDs::ModeCha4;
        case GameMode::Cha5:
            return TagIDs::ModeCha5;
    }
    return TagIDs::ModeClassic;
}

std::optional<GameMode> game_mode_from_name(std::string_view name) {
    // A mode missing from this list could be written by name but not read back. Comparing through
    // game_mode_name keeps both directions in step.
    constexpr GameMode kModes[] = {GameMode::Classic, GameMode::Christmas, GameMode::Cha1,
                                   GameMode::Cha2,    GameMode::Cha3,      GameMode::Cha4,
                                   GameMode::Cha5};
    for (GameMode m : kModes)
        if (name == game_mode_name(m)) return m;
    return std::nullopt;
}

int challenge_set(GameMode mode) {
    // Cha3 is 4 and Cha1 is 2, so it gives 4 - 2 + 1 = 3; Classic and Christmas lie below Cha1.
    const int v = static_cast<int>(mode);
    const int first = static_cast<int>(GameMode::Cha1);
    return v >= first ? v - first + 1 : 0;
}

GameMode challenge_mode(int set) {
    // Needs a set from 1 to 5: set 3 gives 2 + 3 - 1 = 4, Cha3, while 0 would land on Christmas.
    return static_cast<GameMode>(static_cast<int>(GameMode::Cha1) + set - 1);
}

GameState challenge_level_state(int set) {
    // Set 5 gives 12 + 5 - 1 = 16, ChaLevel5.
    return static_cast<GameState>(static_cast<int>(GameState::ChaLevel1) + set - 1);
}

}  // namespace wz::game
