// The game's boot and the main scene's loading.
#include "flow/game_boot.h"

#include "core/class_state.h"
#include "core/game_manager.h"
#include "core/register_game_types.h"
#include "flow/async_load_scene.h"
#include "flow/cha_level_manager.h"
#include "flow/christmas_level_manager.h"
#include "flow/level_catalog.h"
#include "flow/level_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace wz::game {

// Brings the game up by one of two routes and reports when it is ready to play. Both routes
// register the types and reset class-wide state before any layout is read. The direct route then
// lists the levels and loads the main scene at once, while the other builds just the loading
// layout. A reload swaps the main scene across a zero-delay timer, and root_ is empty in between.
// game_settled is meant to be asked again until it returns true.
bool MainScene::Load(Engine& engine, std::string& error) {
    const std::string path = engine.services().resources.path(kMainScenePath);
    if (path.empty()) {
        error = std::string("no main scene: ") + kMainScenePath + " is not a content path";
        return false;
    }
    LayoutResult result = LayoutLoader(kContentFaults).load_file(path, engine.scene().root());
    if (!result.ok()) {
        error = "the main scene does not load: " + result.error_text();
        if (!error.empty() && error.back() == '\n') error.pop_back();
        return false;
    }
    root_ = result.root;
    return true;
}

void MainScene::Reload(Engine& engine) {
    Log::info("scene: reloading Main");
    // With no main scene loaded there is nothing to destroy, and the reload is a plain load.
    if (GameObject* old = root_.get()) engine.scene().destroy(old);
    root_.reset();
    // The shell's own timer: it must outlive the scene it replaces.
    Engine* e = &engine;
    // By the time this runs the caller has returned, so a failure can go no further than the log,
    // and Root() then stays null.
    engine.timers().after(0, [e] {
        std::string error;
        if (!Load(*e, error)) Log::error("scene: " + error);
    });
}

void reload_main_scene(Engine& engine) {
    MainScene::Reload(engine);
}

bool boot_game(Engine& engine, std::string& error) {
    register_game_types();
    reset_game_class_state();
    // The list must exist before the scene loads: managers wake during the load and fill their
    // empty level lists from the catalogue, so a later Index would leave them with no levels.
    LevelCatalog::Index(engine);
    return MainScene::Load(engine, error);
}

bool boot_game_with_loading_screen(Engine& engine, std::string& error) {
    register_game_types();
    reset_game_class_state();
    const std::string path = engine.services().resources.path(kLoadingScenePath);
    if (path.empty()) {
        error = std::string("no loading screen: ") + kLoadingScenePath + " is not a content path";
        return false;
    }
    // The loading screen's root is not kept in root_, which stands for the main scene alone.
    LayoutResult result = LayoutLoader(kContentFaults).load_file(path, engine.scene().root());
    if (!result.ok()) {
        error = "the loading screen does not load: " + result.error_text();
        if (!error.empty() && error.back() == '\n') error.pop_back();
        return false;
    }
    return true;
}

bool game_settled(Engine& engine) {
    if (AsyncLoadScene* loading = AsyncLoadScene::instance.get()) {
        // The answer is false even when the reads are done, because the hand-over still needs
        // frames to run.
        loading->WaitForReads();
        return false;
    }
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->started_up()) return false;
    // A mode whose manager does not exist has nothing pending and does not hold up the answer.
    if (LevelManager* m = LevelManager::instance.get(); m && m->drag_limit_pending()) return false;
    if (ChristmasLevelManager* m = ChristmasLevelManager::instance.get();
        m && m->drag_limit_pending())
        return false;
    if (ChaLevelManager* m = ChaLevelManager::instance.get(); m && m->drag_limit_pending())
        return false;
    return true;
}

}  // namespace wz::game
