// LevelManager: the classic sequence's counters and clones.
#include "flow/level_manager.h"

#include <string>

#include "core/tag_ids.h"
#include "flow/cha_level_manager.h"
#include "flow/level_catalog.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "ui/game_log.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// Keeps the classic sequence's position in the saved preferences and mirrors it in static counters
// that other classes read. Awake loads the layouts and the saved number; InstantiateNewLevel then
// clears the play area, clamps and saves the requested number, clones its layout and tells the UI
// and the logs. UnlockNextLevel only moves the saved numbers on and makes no clone, so a later
// InstantiateNewLevel call has to show the level.
constexpr int kDefaultLevel = 1;

}  // namespace

PrefsStore& LevelManager::prefs() const {
    return *engine()->services().prefs;
}

void LevelManager::awake() {
    // The first manager to wake keeps the shared handle; on_destroy clears it only if it still
    // points to that same object.
    if (!instance) instance = this;
    // The list has to be filled before levelTotalNum is taken from its size below.
    if (levels.empty()) levels = LevelCatalog::Range(kClassicFirst, kClassicLast);
    curLevelNum = prefs().get_int(TagIDs::savedLevelNum, kDefaultLevel);
    levelTotalNum = int(levels.size());
}

void LevelManager::on_destroy() {
    if (instance.get() == this) instance.reset();
}

void LevelManager::ResetClassState() {
    instance.reset();
    curLevelNum = kDefaultLevel;
    levelTotalNum = 0;
}

void LevelManager::DestroyOldLevel() {
    discard_level(lastClonedLevel);
}

void LevelManager::InstantiateNewLevel(int levelNum) {
    // Challenge levels have a manager of their own, so its clone is dropped here too; otherwise it
    // would stay beside the new classic one.
    if (ChaLevelManager* cha = ChaLevelManager::instance.get()) cha->DestroyOldLevel();
    DestroyOldLevel();
    if (levels.empty()) {
        Log::error("LevelManager: there are no classic levels to play");
        return;
    }
    // The clamped number is what gets saved, so a saved value out of range is corrected here. With
    // 180 layouts, a request for 181 plays and saves 180.
    curLevelNum = clamp_level(levelNum, int(levels.size()), "LevelManager");
    prefs().set_int(TagIDs::savedLevelNum, curLevelNum);

    GameObject* level_template = levels[size_t(curLevelNum - 1)].get();
    currentLevelPrefab = level_template;
    if (!level_template) {
        Log::error("LevelManager: the layout of classic level " + std::to_string(curLevelNum) +
                   " is gone");
        return;
    }
    lastClonedLevel = clone_level(*level_template, levelParent.get());

    if (UIManager* ui = UIManager::instance.get()) ui->ResetLevelData(curLevelNum);
    if (GameLog* log = GameLog::instance.get()) log->EnterLevelLog(std::to_string(curLevelNum));
    // The manager and its clone are looked up when the scan runs. If either is gone by then, the
    // scan gets null and does nothing.
    scans_.schedule(*this, [] {
        LevelManager* self = instance.get();
        return self ? self->lastClonedLevel.get() : nullptr;
    });
    const std::string name = "Level_" + std::to_string(curLevelNum);
    send_progression_event(*engine(), kProgressionStart, name);
    Log::info("==================== start " + name);
}

void LevelManager::UnlockNextLevel() {
    const int best = prefs().get_int(TagIDs::bestLevelNum, kDefaultLevel);
    // Only passing the best level itself opens another. With best 7, passing 7 makes it 8, while
    // replaying 3 leaves it at 7. At the last level the best number stays put.
    if (best == curLevelNum && best != levelTotalNum) {
        if (GameLog* log = GameLog::instance.get())
            log->UnlockLevelLog(std::to_string(best), std::to_string(best + 1));
        prefs().set_int(TagIDs::bestLevelNum, best + 1);
    }
    // The next number builds on the saved level, not on the best one, and is not clamped here.
    // After the last level it is one past the list until InstantiateNewLevel clamps it.
    curLevelNum = prefs().get_int(TagIDs::savedLevelNum, kDefaultLevel) + 1;
    prefs().set_int(TagIDs::savedLevelNum, curLevelNum);
}

void register_level_manager_type(TypeRegistry& r) {
    r.add<LevelManager>("LevelManager")
        .field("levels", &LevelManager::levels)
        .field("levelParent", &LevelManager::levelParent)
        .handler("InstantiateNewLevel", &LevelManager::InstantiateNewLevel)
        .handler("DestroyOldLevel", &LevelManager::DestroyOldLevel)
        .handler("UnlockNextLevel", &LevelManager::UnlockNextLevel);
}

}  // namespace wz::game
