// ChristmasLevelManager: the Christmas sequence's counters and clones.
#include "flow/christmas_level_manager.h"

#include <string>

#include "core/tag_ids.h"
#include "flow/cha_level_manager.h"
#include "flow/level_catalog.h"
#include "flow/level_manager.h"
#include "ui/game_log.h"

namespace wz::game {
namespace {

// Keeps the Christmas sequence as a single list with one static counter and one pair of preference
// keys, leaving the loading, cloning and pass recording to the shared sequence functions. Waking
// fills the list and the total, which the pass step later uses as its limit. Starting a level
// first clears the classic and challenge clones, so levels of two modes do not overlap.
constexpr int kDefaultLevel = 1;

// One pair serves every call, built on the first use and returned by reference.
const SequenceKeys& keys() {
    static const SequenceKeys k{TagIDs::savedChristmasLevelNum, TagIDs::bestChristmasLevelNum};
    return k;
}

constexpr SequenceRules kRules{
    .who = "ChristmasLevelManager",
    .save_as_asked = true,
    .missing_layout = nullptr,
    .next_from_saved = false,
};

}  // namespace

void ChristmasLevelManager::awake() {
    if (!instance) instance = this;
    LoadSequence(christmasLevels, kChristmasFirst, kChristmasLast, curLevelNum, keys());
    // Counted after LoadSequence, which fills a list left empty in the layout; taken earlier, the
    // total could be 0.
    levelTotalNum = int(christmasLevels.size());
}

void ChristmasLevelManager::on_destroy() {
    if (instance.get() == this) instance.reset();
}

void ChristmasLevelManager::ResetClassState() {
    instance.reset();
    curLevelNum = kDefaultLevel;
    // The total stays 0 until the next manager wakes and counts its list.
    levelTotalNum = 0;
}

void ChristmasLevelManager::InstantiateNewLevel(int levelNum) {
    if (LevelManager* classic = LevelManager::instance.get()) classic->DestroyOldLevel();
    if (ChaLevelManager* cha = ChaLevelManager::instance.get()) cha->DestroyOldLevel();
    MakeCurrent(christmasLevels, curLevelNum, levelNum, keys(), kRules,
                "ChristmasLevelManager: there are no Christmas levels to play", [] {
                    if (GameLog* log = GameLog::instance.get())
                        log->EnterChristmasLevelLog(std::to_string(curLevelNum));
                });
}

void ChristmasLevelManager::UnlockNextLevel() {
    // A best of 3 is logged as level 3 passed and level 4 opened.
    RecordPass(curLevelNum, keys(), kRules, levelTotalNum, [](int best) {
        if (GameLog* log = GameLog::instance.get())
            log->UnlockChristmasLevelLog(std::to_string(best), std::to_string(best + 1));
    });
}

void register_christmas_level_manager_type(TypeRegistry& r) {
    using M = ChristmasLevelManager;
    r.add<M>("ChristmasLevelManager")
        .field("christmasLevels", &M::christmasLevels)
        .field("levelParent", static_cast<Ref<GameObject> M::*>(&M::levelParent))
        .handler("InstantiateNewLevel", &M::InstantiateNewLevel)
        .handler("DestroyOldLevel", static_cast<void (M::*)()>(&M::DestroyOldLevel))
        .handler("UnlockNextLevel", &M::UnlockNextLevel);
}

}  // namespace wz::game
