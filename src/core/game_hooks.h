// What the core asks of the layers above it. The core is the floor every other layer and the
// levels stand on, so it cannot name the shell or the level managers; they fill these in as the
// game is put together (src/app), and a hook left empty does nothing, as a shell or a manager
// missing from the scene always did.
#pragma once

#include <functional>

#include "core/game_state.h"

namespace wz {
class Engine;
class GameObject;
}  // namespace wz

namespace wz::game {

// The haptic kinds the shell and the levels use (HapticKind).
inline constexpr int kHapticLight = 1;
inline constexpr int kHapticSuccess = 4;
inline constexpr int kHapticFailure = 6;

struct GameHooks {
    // The shell.
    std::function<void(int kind)> vibrate;
    // Prepares a level's two hint texts by their text ids.
    std::function<void(int hint1, int hint2)> set_hint_message;
    // A level reports its pass, then names its pass message.
    std::function<void()> game_pass;
    std::function<void(int text_id)> set_passed_message;
    // Whether the back button may leave the level on screen; a level that has begun its success
    // steps holds it until its pass, which gives it back, as does the next level's layout.
    std::function<void(bool can)> set_can_back;
    // Opens the pass panel as a finished pass would.
    std::function<void()> game_pass_callback;
    // The debug pass: the menu and pass panels go, the play panel shows.
    std::function<void()> show_play_panel;
    // The key balance label: its number alone, or number, size and font together.
    std::function<void(int key_num)> show_key_count;
    std::function<void(int key_num)> show_key_balance;
    // Keys spent (`spent` is negative), for the game's event log.
    std::function<void(int spent, int balance)> log_keys_spent;

    // The level flow.
    // The debug pass in `mode`: the current level counts as passed and the next one is made.
    std::function<void(GameMode mode)> force_pass;
    // The classic sequence's current level, and each sequence's length.
    std::function<int()> classic_level_num;
    std::function<int()> classic_level_total;
    std::function<int()> christmas_level_total;
    // Makes the classic sequence's current level again: a fresh copy of its layout replaces the
    // one on screen, whichever mode that one was played in.
    std::function<void()> restart_classic_level;
    // Loads the main scene again, as a fresh start shows it.
    std::function<void(Engine&)> reload_main_scene;
};

// The one set of hooks; filled once per process, before the first boot.
GameHooks& game_hooks();

}  // namespace wz::game
