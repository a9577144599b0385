// Booting the game on an engine: types, class-wide state, language, level layouts, main scene.
#pragma once

#include <string>

#include "platform/base/handle.h"
#include "platform/layout/layout_loader.h"

namespace wz {
class Engine;
class GameObject;
}  // namespace wz

namespace wz::game {

// The main scene's layout, under the content folder.
inline constexpr const char* kMainScenePath = "scenes/main.json";
// The loading screen, shown first while the main scene loads behind it.
inline constexpr const char* kLoadingScenePath = "scenes/loading.json";
// How the loading screen and the main scene meet a fault in their layouts: a player still gets
// a game, without the faulty item and with a log line naming file and item, instead of a
// start-up that never hands over. (A level layout with a fault is refused as a whole and its
// stand-in played; see LevelCatalog.)
inline constexpr LayoutFaults kContentFaults = LayoutFaults::SkipAndLog;

class MainScene {
public:
    // The main scene's root while it is loaded.
    static GameObject* Root() { return root_.get(); }
    // Loads the main scene under the scene's root; its managers wake as it arrives.
    static bool Load(Engine& engine, std::string& error);
    // Replaces the main scene with a fresh copy, so every manager reads the store again. The old
    // one goes at the end of this frame and the new one arrives in the next.
    static void Reload(Engine& engine);
    // A main scene that a background load built.
    static void Adopt(GameObject* root) { root_ = root; }
    static void ResetClassState() { root_.reset(); }

private:
    static inline Ref<GameObject> root_;
};

// Everything before the first frame: registers the types, resets class-wide state, lists the
// level layouts and loads the main scene. The scene's start-up runs in the first frame.
// False, with a reason, when the main scene cannot be loaded.
bool boot_game(Engine& engine, std::string& error);

// The player's boot: the same set-up, then only the loading screen, which loads the main scene
// in the background, lists the level layouts and hands over once its bar is full.
bool boot_game_with_loading_screen(Engine& engine, std::string& error);

void reload_main_scene(Engine& engine);

// True once the main scene's start-up has run and the level on screen (if any) is set up,
// drag limits included. While the loading screen is up it first waits for the load's files, so
// that a scripted boot hands over after the same number of frames on every run.
bool game_settled(Engine& engine);

}  // namespace wz::game
