// ChaLevelManager: the challenge sets' counters and their shared clone.
#include "flow/cha_level_manager.h"

#include <string>

#include "core/tag_ids.h"
#include "flow/christmas_level_manager.h"
#include "flow/level_catalog.h"
#include "flow/level_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "ui/game_log.h"

namespace wz::game {
namespace {

// Runs the five challenge sets through one shared body of code, with the set number choosing the
// level list, the counter and the preference keys. Waking loads each set's sequence; starting a
// level clears the other modes' clones and hands over to MakeCurrent, and a pass goes through
// RecordPass. The counters and flags are static, so they outlast a manager and go back to their
// defaults only through ResetClassState.
constexpr int kDefaultLevel = 1;

// The challenge sets all go as the Christmas sequence does; only the clamp's log line names
// the set.
constexpr SequenceRules kRules{
    .who = "ChaLevelManager",
    .save_as_asked = true,
    .missing_layout = nullptr,
    .next_from_saved = false,
};

SequenceKeys keys(int set) {
    return {TagIDs::savedCha(set), TagIDs::bestCha(set)};
}

// Sets are numbered from 1. The public entry points test this first, because the switches below
// send any unknown number to set 5.
bool valid_set(int set) {
    return set >= 1 && set <= kChallengeSets;
}

// Returns a reference, so the same lookup serves for saving the flags in on_destroy and clearing
// them in ResetClassState. Callers must pass 1 to 5.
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

// Hands out the static counter itself, so a write through the result changes the set's current
// level. Any number outside 1 to 4 reaches the fifth counter.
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

void ChaLevelManager::awake() {
    if (!instance) instance = this;
    for (int set = 1; set <= kChallengeSets; ++set)
        LoadSequence(ChaLevels(set), challenge_first_layout(set), challenge_last_layout(set),
                     CurLevelNum(set), keys(set));
}

// The flags are saved as 1 or 0, and only while an engine is still there to reach the preferences
// through. A duplicate manager leaves instance alone.
void ChaLevelManager::on_destroy() {
    if (Engine* e = engine())
        for (int set = 1; set <= kChallengeSets; ++set)
            e->services().prefs->set_int(TagIDs::isCha(set), is_cha(set) ? 1 : 0);
    if (instance.get() == this) instance.reset();
}

void ChaLevelManager::ResetClassState() {
    instance.reset();
    isChristmasLevel = false;
    for (int set = 1; set <= kChallengeSets; ++set) {
        CurLevelNum(set) = kDefaultLevel;
        is_cha(set) = false;
    }
}

void ChaLevelManager::InstantiateChaLevel(int set, int levelNum) {
    // Tested before any clone is dropped, so a bad set number leaves the level on screen as it
    // was.
    if (!valid_set(set)) {
        Log::error("ChaLevelManager: there is no challenge set " + std::to_string(set));
        return;
    }
    // Either manager may be absent from the scene; its clone is then simply skipped.
    if (LevelManager* classic = LevelManager::instance.get()) classic->DestroyOldLevel();
    if (ChristmasLevelManager* xmas = ChristmasLevelManager::instance.get())
        xmas->DestroyOldLevel();
    const std::string who = "ChaLevelManager set " + std::to_string(set);
    // Works on a copy because kRules is constant and shared by all sets. The copy's who points
    // into the local string above, which must stay alive until MakeCurrent returns.
    SequenceRules rules = kRules;
    rules.who = who.c_str();
    MakeCurrent(ChaLevels(set), CurLevelNum(set), levelNum, keys(set), rules,
                "ChaLevelManager: challenge set " + std::to_string(set) + " has no levels", [set] {
                    // The log numbers challenge levels across the sets: set 1 adds nothing, and
                    // set 3 adds two whole set sizes to its level number. The counter is read when
                    // the callback runs, not taken from the requested levelNum.
                    if (GameLog* log = GameLog::instance.get())
                        log->EnterLevelLog(
                            std::to_string(CurLevelNum(set) + kChallengeSetSize * (set - 1)));
                });
}

// An unknown set is ignored without a log line. After a recorded best of 4, the callback logs 4 as
// passed and 5 as opened.
void ChaLevelManager::UnlockNextCha(int set) {
    if (!valid_set(set)) return;
    RecordPass(CurLevelNum(set), keys(set), kRules, kChallengeFinished, [](int best) {
        if (GameLog* log = GameLog::instance.get())
            log->UnlockChallengeLevelLog(std::to_string(best), std::to_string(best + 1));
    });
}

void register_cha_level_manager_type(TypeRegistry& r) {
    // levelParent and DestroyOldLevel are inherited, so their member pointers have the base
    // class's type; the casts turn them into pointers to members of ChaLevelManager.
    r.add<ChaLevelManager>("ChaLevelManager")
        .field("levelParent",
               static_cast<Ref<GameObject> ChaLevelManager::*>(&ChaLevelManager::levelParent))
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
        .handler("DestroyOldLevel",
                 static_cast<void (ChaLevelManager::*)()>(&ChaLevelManager::DestroyOldLevel));
}

}  // namespace wz::game
