// Choosing a level as the level-select screens do, and finding the level that is on screen.
#pragma once

#include <string>

namespace wz {
class Engine;
class GameObject;
}  // namespace wz

namespace wz::game {

class LevelScript;

enum class GameMode;

// What tapping an open level's button on its mode's select screen does once the panel is closed:
// the mode is switched and saved, the level is made through the mode's manager and play starts.
void play_chosen_level(Engine& engine, GameMode mode, int n);

// "" when `mode` ("classic", "christmas", "cha1" ... "cha5") has a place `n`; otherwise why not
// ("classic has 180 levels").
std::string check_level_choice(const std::string& mode, int n);

// Plays level n of a mode as tapping its button on that mode's level-select screen does: the
// mode is switched and saved, the level is made through the mode's manager and play starts.
// The lock of the button is not consulted. False, with a reason, when the mode has no layout at
// that place yet.
bool choose_level(Engine& engine, const std::string& mode, int n, std::string& error);

// The level clone in the play area (the newest one that is not on its way out), or null.
GameObject* level_on_screen();
LevelScript* level_script_on_screen();

}  // namespace wz::game
