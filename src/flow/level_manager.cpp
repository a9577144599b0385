// LevelManager: the classic sequence's counters and clones.
#include "flow/level_manager.h"

#include <string>

#include "core/tag_ids.h"
#include "flow/cha_level_manager.h"
#include "flow/christmas_level_manager.h"
#include "flow/level_catalog.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "ui/game_log.h"

namespace wz::game {
namespace {

// Runs the classic mode on top of the shared level sequence, supplying its keys, rules and log
// calls. Waking fills the level list and reads the saved number; after that, making a level and
// recording a pass both work on the static curLevelNum. Because that number is static, it outlives
// a manager that is destroyed when the scene reloads.
constexpr int kDefaultLevel = 1;

const SequenceKeys& keys() {
    static const SequenceKeys k{TagIDs::savedLevelNum, TagIDs::bestLevelNum};
    return k;
}

// Numbers are clamped before saving: with 180 levels, a request for 999 saves 180.
constexpr SequenceRules kRules{
    .who = "LevelManager",
    .save_as_asked = false,
    .missing_layout = "classic level",
    .next_from_saved = true,
};

}  // namespace

void LevelManager::awake() {
    // The first manager to wake keeps the role while it lives; a later one does not replace it.
    if (!instance) instance = this;
    LoadSequence(levels, kClassicFirst, kClassicLast, curLevelNum, keys());
    // Has to follow LoadSequence, which may only now have filled the list.
    levelTotalNum = int(levels.size());
}

void LevelManager::on_destroy() {
    // A manager that never became the instance must not clear the one that did.
    if (instance.get() == this) instance.reset();
}

void LevelManager::ResetClassState() {
    instance.reset();
    curLevelNum = kDefaultLevel;
    levelTotalNum = 0;
}

void LevelManager::InstantiateNewLevel(int levelNum) {
    // Every mode's clone goes: a Christmas level left for the menu would otherwise stay live
    // under this one, drawn over it and still answering (a focus change would pass it).
    if (ChaLevelManager* cha = ChaLevelManager::instance.get()) cha->DestroyOldLevel();
    if (ChristmasLevelManager* xmas = ChristmasLevelManager::instance.get())
        xmas->DestroyOldLevel();
    // This mode's own clone is dropped inside MakeCurrent, which also sets curLevelNum before it
    // calls the lambda, so the log gets the clamped number.
    const bool made = MakeCurrent(levels, curLevelNum, levelNum, keys(), kRules,
                                  "LevelManager: there are no classic levels to play", [] {
                                      if (GameLog* log = GameLog::instance.get())
                                          log->EnterLevelLog(std::to_string(curLevelNum));
                                  });
    // Also reached when the layout does not build. The number is then already saved and the level
    // entry logged, but no progression start is sent.
    if (!made) return;
    const std::string name = "Level_" + std::to_string(curLevelNum);
    send_progression_event(*engine(), kProgressionStart, name);
    Log::info("==================== start " + name);
}

void LevelManager::UnlockNextLevel() {
    // The total serves as the end mark: with 180 levels, passing 180 does not raise the best level
    // to 181.
    RecordPass(curLevelNum, keys(), kRules, levelTotalNum, [](int best) {
        if (GameLog* log = GameLog::instance.get())
            log->UnlockLevelLog(std::to_string(best), std::to_string(best + 1));
    });
}

void register_level_manager_type(TypeRegistry& r) {
    using M = LevelManager;
    // levelParent and DestroyOldLevel are inherited, so their member pointers have the base
    // class's type; the casts turn them into pointers to members of LevelManager.
    r.add<M>("LevelManager")
        .field("levels", &M::levels)
        .field("levelParent", static_cast<Ref<GameObject> M::*>(&M::levelParent))
        .handler("InstantiateNewLevel", &M::InstantiateNewLevel)
        .handler("DestroyOldLevel", static_cast<void (M::*)()>(&M::DestroyOldLevel))
        .handler("UnlockNextLevel", &M::UnlockNextLevel);
}

}  // namespace wz::game
