// Every key the game writes into the preference store, spelled exactly as saved games hold them.
#pragma once

#include <string>

namespace wz::game::TagIDs {

// Supplies the preference keys, the saved mode names and the functions that build numbered keys.
// The strings are the link to existing saves: with a changed spelling the old value is no longer
// found and the reader gets its default.
inline constexpr const char* keyNum = "keyNum";
inline constexpr const char* bestLevelNum = "bestLevelNum";
inline constexpr const char* savedLevelNum = "savedLevelNum";
inline constexpr const char* bestChristmasLevelNum = "bestChristmasLevelNum";
inline constexpr const char* savedChristmasLevelNum = "savedChristmasLevelNum";
inline constexpr const char* sound = "sound";
inline constexpr const char* vibrate = "vibrate";
inline constexpr const char* noAds = "noAds";
inline constexpr const char* isUsingSkin = "isUsingSkin";
inline constexpr const char* unlockedSkinNum = "unlockedSkinNum";
inline constexpr const char* skinUnlockedVideoNum = "skinUnlockedVideoNum";
inline constexpr const char* christmasTimer = "christmasTimer";
inline constexpr const char* lastDateTime = "lastDateTime";
inline constexpr const char* timerStart = "timerStart";
inline constexpr const char* isChristmasTipPanelShown = "isChristmasTipPanelShown";
// Inside this namespace the name hides the enum GameMode, which must be qualified here.
inline constexpr const char* GameMode = "GameMode";

// game_mode_name returns these strings and game_mode_from_name compares with them whole and
// case-sensitively, so "cha3" matches no mode.
inline constexpr const char* ModeClassic = "Classic";
inline constexpr const char* ModeChristmas = "Christmas";
inline constexpr const char* ModeCha1 = "Cha1";
inline constexpr const char* ModeCha2 = "Cha2";
inline constexpr const char* ModeCha3 = "Cha3";
inline constexpr const char* ModeCha4 = "Cha4";
inline constexpr const char* ModeCha5 = "Cha5";

inline constexpr const char* flyLeft = "flyLeft";
inline constexpr const char* flyRight = "flyRight";
inline constexpr const char* bloodLeft = "bloodLeft";
inline constexpr const char* bloodRight = "bloodRight";

// Families keyed by a set or skin number n, 1-based.
inline std::string savedCha(int n) { return "savedCha" + std::to_string(n); }
// UnlockNextCha raises this only when the current level equals it, whereas savedCha follows the
// level opened last, even an earlier one.
inline std::string bestCha(int n) { return "bestCha" + std::to_string(n); }
// Holds 1 or 0, written when ChaLevelManager is destroyed.
inline std::string isCha(int n) { return "isCha" + std::to_string(n); }
// The number sits inside the key: set 2 gives "cha2LevelUnlocked".
inline std::string chaLevelUnlocked(int n) { return "cha" + std::to_string(n) + "LevelUnlocked"; }
inline std::string achClaimed(int n) { return "ach" + std::to_string(n) + "Claimed"; }
// Number 3 gives "achSkin3Claimed", separate from "ach3Claimed" above.
inline std::string achSkinClaimed(int n) { return "achSkin" + std::to_string(n) + "Claimed"; }
inline std::string skinState(int n) { return "skinState" + std::to_string(n); }
inline std::string skinVideoNum(int n) { return "skinVideoNum" + std::to_string(n); }
inline std::string levelUpdated(int n) { return "levelUpdated" + std::to_string(n); }

}  // namespace wz::game::TagIDs
