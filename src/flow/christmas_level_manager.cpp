// ChristmasLevelManager: the Christmas sequence's counters and clones.
#include "flow/christmas_level_manager.h"

#include <string>

#include "core/tag_ids.h"
#include "flow/cha_level_manager.h"
#include "flow/level_catalog.h"
#include "flow/level_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "ui/game_log.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// Plays the Christmas levels and keeps their progress in the saved preferences. A manager whose
// list is empty takes its layouts from LevelCatalog as it wakes, so the catalog has to be filled
// before then. InstantiateNewLevel swaps the level on screen and records its number;
// UnlockNextLevel moves that number on and, at the furthest level, the best one too. The counters
// and the instance are static, so they outlive a manager until ResetClassState puts them back.
constexpr int kDefaultLevel = 1;

}  // namespace

PrefsStore& ChristmasLevelManager::prefs() const {
    return *engine()->services().prefs;
}

void ChristmasLevelManager::awake() {
    if (!instance) instance = this;
    if (christmasLevels.empty())
        christmasLevels = LevelCatalog::Range(kChristmasFirst, kChristmasLast);
    curLevelNum = prefs().get_int(TagIDs::savedChristmasLevelNum, kDefaultLevel);
    levelTotalNum = int(christmasLevels.size());
}

void ChristmasLevelManager::on_destroy() {
    if (instance.get() == this) instance.reset();
}

void ChristmasLevelManager::ResetClassState() {
    instance.reset();
    curLevelNum = kDefaultLevel;
    levelTotalNum = 0;
}

void ChristmasLevelManager::DestroyOldLevel() {
    discard_level(lastClonedLevel);
}

void ChristmasLevelManager::InstantiateNewLevel(int levelNum) {
    if (LevelManager* classic = LevelManager::instance.get()) classic->DestroyOldLevel();
    if (ChaLevelManager* cha = ChaLevelManager::instance.get()) cha->DestroyOldLevel();
    DestroyOldLevel();
    curLevelNum = levelNum;
    prefs().set_int(TagIDs::savedChristmasLevelNum, levelNum);
    // With no entry to clamp to or index, it stops here; the old clones are already gone and the
    // number is saved.
    if (christmasLevels.empty()) {
        Log::error("ChristmasLevelManager: there are no Christmas levels to play");
        return;
    }
    curLevelNum = clamp_level(curLevelNum, int(christmasLevels.size()), "ChristmasLevelManager");

    // Levels count from 1 and the list from 0, so level 3 is entry 2.
    GameObject* level_template = christmasLevels[size_t(curLevelNum - 1)].get();
    currentLevelPrefab = level_template;
    if (!level_template) return;
    lastClonedLevel = clone_level(*level_template, levelParent.get());

    if (UIManager* ui = UIManager::instance.get()) ui->ResetLevelData(curLevelNum);
    if (GameLog* log = GameLog::instance.get())
        log->EnterChristmasLevelLog(std::to_string(curLevelNum));
    // The clone is looked up through instance when the scan asks for it, so a manager that has
    // gone yields null.
    scans_.schedule(*this, [] {
        ChristmasLevelManager* self = instance.get();
        return self ? self->lastClonedLevel.get() : nullptr;
    });
}

// Expects curLevelNum to be the level just passed. With 20 levels and a best of 4, passing level 4
// makes the best 5; replaying level 2 leaves it at 4, and a best of 20 stays 20.
void ChristmasLevelManager::UnlockNextLevel() {
    const int best = prefs().get_int(TagIDs::bestChristmasLevelNum, kDefaultLevel);
    if (best == curLevelNum && best != levelTotalNum) {
        if (GameLog* log = GameLog::instance.get())
            log->UnlockChristmasLevelLog(std::to_string(best), std::to_string(best + 1));
        prefs().set_int(TagIDs::bestChristmasLevelNum, best + 1);
    }
    // Moves on after a replay or the last level too: 20 becomes 21, which InstantiateNewLevel
    // clamps before it indexes the list.
    curLevelNum = curLevelNum + 1;
    prefs().set_int(TagIDs::savedChristmasLevelNum, curLevelNum);
}

void register_christmas_level_manager_type(TypeRegistry& r) {
    r.add<ChristmasLevelManager>("ChristmasLevelManager")
        .field("christmasLevels", &ChristmasLevelManager::christmasLevels)
        .field("levelParent", &ChristmasLevelManager::levelParent)
        .handler("InstantiateNewLevel", &ChristmasLevelManager::InstantiateNewLevel)
        .handler("DestroyOldLevel", &ChristmasLevelManager::DestroyOldLevel)
        .handler("UnlockNextLevel", &ChristmasLevelManager::UnlockNextLevel);
}

}  // namespace wz::game
