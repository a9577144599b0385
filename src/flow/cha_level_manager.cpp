// ChaLevelManager: the challenge sets' counters and their shared clone.
#include "flow/cha_level_manager.h"

#include <string>

#include "core/tag_ids.h"
#include "flow/level_catalog.h"
#include "flow/level_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "ui/game_log.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// Tracks the current level of each challenge set and shows one level at a time, as a clone the
// sets share. awake fills empty template lists and reads the saved numbers; InstantiateChaLevel
// then discards the old clone, records the new number and clones its template. UnlockNextCha only
// advances the numbers, so the next level appears when it is instantiated. The per-set fields are
// reached by set number through helpers that return references.
constexpr int kDefaultLevel = 1;

bool valid_set(int set) {
    return set >= 1 && set <= kChallengeSets;
}

// Returns a reference so that the flag can be assigned through it. The default case is set 5 and
// would also take any number out of range, so the set must be 1 to 5; the same holds for
// CurLevelNum and ChaLevels.
bool& is_cha(int set) {
    switch (set) {
        case 1:
            return ChaLevelManager::isCha1;
        case 2:
            return ChaLevelManager::isCha2;
        case 3:
            return ChaLevelManager::isCha3;
        case 4:
            return ChaLevelManager::isCha4;
        default:
            return ChaLevelManager::isCha5;
    }
}

}  // namespace

int& ChaLevelManager::CurLevelNum(int set) {
    switch (set) {
        case 1:
            return curLevelNum1;
        case 2:
            return curLevelNum2;
        case 3:
            return curLevelNum3;
        case 4:
            return curLevelNum4;
        default:
            return curLevelNum5;
    }
}

std::vector<Ref<GameObject>>& ChaLevelManager::ChaLevels(int set) {
    switch (set) {
        case 1:
            return chaLevels1;
        case 2:
            return chaLevels2;
        case 3:
            return chaLevels3;
        case 4:
            return chaLevels4;
        default:
            return chaLevels5;
    }
}

PrefsStore& ChaLevelManager::prefs() const {
    return *engine()->services().prefs;
}

void ChaLevelManager::awake() {
    if (!instance) instance = this;
    for (int set = 1; set <= kChallengeSets; ++set) {
        auto& list = ChaLevels(set);
        // A list that already has templates is kept; only an empty one is taken from the
        // catalogue.
        if (list.empty())
            list = LevelCatalog::Range(challenge_first_layout(set), challenge_last_layout(set));
        CurLevelNum(set) = prefs().get_int(TagIDs::savedCha(set), kDefaultLevel);
    }
}

void ChaLevelManager::on_destroy() {
    // The engine is tested here instead of calling prefs(), which dereferences it without a test.
    if (Engine* e = engine())
        for (int set = 1; set <= kChallengeSets; ++set)
            e->services().prefs->set_int(TagIDs::isCha(set), is_cha(set) ? 1 : 0);
    if (instance.get() == this) instance.reset();
}

void ChaLevelManager::ResetClassState() {
    instance.reset();
    isChristmasLevel = false;
    // The flags belong to the class and outlive an instance, so they have to be set back by hand.
    for (int set = 1; set <= kChallengeSets; ++set) {
        CurLevelNum(set) = kDefaultLevel;
        is_cha(set) = false;
    }
}

void ChaLevelManager::DestroyOldLevel() {
    discard_level(lastClonedLevel);
}

void ChaLevelManager::InstantiateChaLevel(int set, int levelNum) {
    if (!valid_set(set)) {
        Log::error("ChaLevelManager: there is no challenge set " + std::to_string(set));
        return;
    }
    // The classic manager keeps its own clone, which has to go as well or it would stay beside the
    // new level.
    if (LevelManager* classic = LevelManager::instance.get()) classic->DestroyOldLevel();
    DestroyOldLevel();
    // A reference, so the clamped number below also lands in the set's own counter.
    int& cur = CurLevelNum(set);
    cur = levelNum;
    // Stores the number as requested; clamp_level further down adjusts only the counter in memory.
    prefs().set_int(TagIDs::savedCha(set), levelNum);
    auto& list = ChaLevels(set);
    if (list.empty()) {
        Log::error("ChaLevelManager: challenge set " + std::to_string(set) + " has no levels");
        return;
    }
    const std::string who = "ChaLevelManager set " + std::to_string(set);
    cur = clamp_level(cur, int(list.size()), who.c_str());

    // Levels count from 1 and the list from 0.
    GameObject* level_template = list[size_t(cur - 1)].get();
    currentLevelPrefab = level_template;
    if (!level_template) return;
    lastClonedLevel = clone_level(*level_template, levelParent.get());

    if (UIManager* ui = UIManager::instance.get()) ui->ResetLevelData(cur);
    // The log numbers levels across sets: level 3 of set 2 is logged as kChallengeSetSize + 3.
    if (GameLog* log = GameLog::instance.get())
        log->EnterLevelLog(std::to_string(cur + kChallengeSetSize * (set - 1)));
    // The clone is looked up through instance when the scan asks for it, because the level or the
    // manager may have been replaced by then.
    scans_.schedule(*this, [] {
        ChaLevelManager* self = instance.get();
        return self ? self->lastClonedLevel.get() : nullptr;
    });
}

void ChaLevelManager::UnlockNextCha(int set) {
    if (!valid_set(set)) return;
    int& cur = CurLevelNum(set);
    const int best = prefs().get_int(TagIDs::bestCha(set), kDefaultLevel);
    // With best 4, passing level 4 stores 5, while replaying level 2 leaves 4. A finished set
    // keeps its marker.
    if (best != kChallengeFinished && best == cur) {
        if (GameLog* log = GameLog::instance.get())
            log->UnlockChallengeLevelLog(std::to_string(best), std::to_string(best + 1));
        prefs().set_int(TagIDs::bestCha(set), best + 1);
    }
    // Advanced after the comparison above, which needs the level just passed. The number can run
    // past the end of the list here; InstantiateChaLevel puts it through clamp_level.
    cur = cur + 1;
    prefs().set_int(TagIDs::savedCha(set), cur);
}

void register_cha_level_manager_type(TypeRegistry& r) {
    r.add<ChaLevelManager>("ChaLevelManager")
        .field("levelParent", &ChaLevelManager::levelParent)
        .field("chaLevels1", &ChaLevelManager::chaLevels1)
        .field("chaLevels2", &ChaLevelManager::chaLevels2)
        .field("chaLevels3", &ChaLevelManager::chaLevels3)
        .field("chaLevels4", &ChaLevelManager::chaLevels4)
        .field("chaLevels5", &ChaLevelManager::chaLevels5)
        .handler("InstantiateChaLevel1", &ChaLevelManager::InstantiateChaLevel1)
        .handler("InstantiateChaLevel2", &ChaLevelManager::InstantiateChaLevel2)
        .handler("InstantiateChaLevel3", &ChaLevelManager::InstantiateChaLevel3)
        .handler("InstantiateChaLevel4", &ChaLevelManager::InstantiateChaLevel4)
        .handler("InstantiateChaLevel5", &ChaLevelManager::InstantiateChaLevel5)
        .handler("UnlockNextCha1", &ChaLevelManager::UnlockNextCha1)
        .handler("UnlockNextCha2", &ChaLevelManager::UnlockNextCha2)
        .handler("UnlockNextCha3", &ChaLevelManager::UnlockNextCha3)
        .handler("UnlockNextCha4", &ChaLevelManager::UnlockNextCha4)
        .handler("UnlockNextCha5", &ChaLevelManager::UnlockNextCha5)
        .handler("DestroyOldLevel", &ChaLevelManager::DestroyOldLevel);
}

}  // namespace wz::game
