// What the core asks of the level flow: the debug pass, the sequences' counters, a fresh scene.
#include "flow/flow_hooks.h"

#include "flow/cha_level_manager.h"
#include "flow/christmas_level_manager.h"
#include "flow/game_boot.h"
#include "flow/level_manager.h"

namespace wz::game {

// Connects the core to the three level managers through captureless lambdas that look up the
// manager on each call, so the hooks stay usable after a scene reload replaces the managers. The
// numbers and totals come from static counters and need no manager.
void install_flow_hooks(GameHooks& hooks) {
    hooks.force_pass = [](GameMode mode) {
        // A non-zero set number marks a challenge mode; any mode that is neither challenge nor
        // Christmas is played as classic.
        if (const int set = challenge_set(mode)) {
            if (ChaLevelManager* cm = ChaLevelManager::instance.get()) {
                // The pass is recorded first and the counter read afterwards, so the clone follows
                // whatever the unlock left there.
                cm->UnlockNextCha(set);
                cm->InstantiateChaLevel(set, ChaLevelManager::CurLevelNum(set));
            }
        } else if (mode == GameMode::Christmas) {
            if (ChristmasLevelManager* xm = ChristmasLevelManager::instance.get()) {
                xm->UnlockNextLevel();
                xm->InstantiateNewLevel(ChristmasLevelManager::curLevelNum);
            }
        } else if (LevelManager* lm = LevelManager::instance.get()) {
            lm->UnlockNextLevel();
            lm->InstantiateNewLevel(LevelManager::curLevelNum);
        }
    };
    hooks.classic_level_num = [] { return LevelManager::curLevelNum; };
    hooks.classic_level_total = [] { return LevelManager::levelTotalNum; };
    hooks.christmas_level_total = [] { return ChristmasLevelManager::levelTotalNum; };
    hooks.restart_classic_level = [] {
        if (LevelManager* lm = LevelManager::instance.get())
            lm->InstantiateNewLevel(LevelManager::curLevelNum);
    };
    hooks.reload_main_scene = [](Engine& engine) { reload_main_scene(engine); };
}

}  // namespace wz::game
