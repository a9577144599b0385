// The window's key table: the keys it names are the keys it binds, none is bound twice, and the
// game's own keys stay the game's.
#include "platform/backend/sdl/window_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace wz {
namespace {

// Checks the window's key table against SDL's key names and against its own lookup. The tests walk
// the rows of window_key_help() and look each code up again with window_key_binding(), which must
// return the very row being walked, as the two are compared by address. The remaining tests fix
// which keys have no row, which actions must have one, and how the formatted help is laid out.
TEST(WindowKeysTest, EachBoundKeyLeadsBackToItsOwnRowAndIsNamedInIt) {
    std::set<int32_t> seen;
    for (const KeyHelp& row : window_key_help()) {
        for (int32_t code : row.keycodes) {
            // Spare slots in a row hold kNoKeycode; without this skip, two of them would count as
            // one key bound twice.
            if (code == kNoKeycode) continue;
            SCOPED_TRACE(row.key);
            EXPECT_TRUE(seen.insert(code).second) << "bound twice: " << SDL_GetKeyName(code);
            EXPECT_EQ(window_key_binding(code), &row);
            EXPECT_NE(row.key.find(SDL_GetKeyName(code)), std::string_view::npos)
                << "the help does not name " << SDL_GetKeyName(code);
        }
    }
}

TEST(WindowKeysTest, TheGamesOwnKeysAreLeftToTheGame) {
    const SDL_Keycode game_keys[] = {SDLK_f, SDLK_g, SDLK_q,     SDLK_t,      SDLK_w,        SDLK_s,
                                     SDLK_a, SDLK_d, SDLK_SPACE, SDLK_RETURN, SDLK_BACKSPACE};
    for (SDL_Keycode k : game_keys) EXPECT_EQ(window_key_binding(k), nullptr) << SDL_GetKeyName(k);
}

TEST(WindowKeysTest, EveryStandInTheWindowPromisesHasARow) {
    const WindowAction promised[] = {
        WindowAction::MouseFinger, WindowAction::HoldFinger1, WindowAction::HoldFinger2,
        WindowAction::WheelPinch,  WindowAction::TiltLeft,    WindowAction::TiltRight,
        WindowAction::TiltForward, WindowAction::TiltBack,    WindowAction::UpsideDown,
        WindowAction::FaceDown,    WindowAction::FaceUp,      WindowAction::Shake,
        WindowAction::Toss,
        WindowAction::Back,        WindowAction::LeaveApp,    WindowAction::Quit};
    for (WindowAction a : promised) {
        bool found = false;
        for (const KeyHelp& row : window_key_help()) found = found || row.action == a;
        EXPECT_TRUE(found) << int(a);
    }
}

TEST(WindowKeysTest, HelpListsEveryRowWithinTheLineWidth) {
    std::string help = format_window_key_help("  ");
    for (const KeyHelp& row : window_key_help())
        EXPECT_NE(help.find("  " + std::string(row.key) + "  "), std::string::npos) << row.key;
    // Read back line by line, since the width and the indent must hold for each line of the text,
    // not only for those that start a row.
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 100u) << line;
        // A search with rfind from position 0 can match only at the start, so this checks the
        // indent.
        EXPECT_EQ(line.rfind("  ", 0), 0u) << line;
    }
}

}  // namespace
}  // namespace wz
