// QuickTest: counts presses of the hidden button and unlocks everything from the 20th on.
#include "core/quick_test.h"

#include "core/tag_ids.h"
#include "flow/cha_level_manager.h"
#include "flow/christmas_level_manager.h"
#include "flow/game_boot.h"
#include "flow/level_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"

namespace wz::game {

// Counts presses and, once there are enough, overwrites the stored progress and key count and
// reloads the main scene. The values are written before the reload, so the new scene starts from
// them.
void QuickTest::QuickUnlock() {
    ++clickNum;
    Log::info("ClickNum: " + std::to_string(clickNum));
    if (clickNum < kQuickUnlockPresses) return;
    PrefsStore& prefs = *engine()->services().prefs;
    prefs.set_int(TagIDs::savedLevelNum, LevelManager::levelTotalNum);
    prefs.set_int(TagIDs::bestLevelNum, LevelManager::levelTotalNum);
    prefs.set_int(TagIDs::bestChristmasLevelNum, ChristmasLevelManager::levelTotalNum);
    // kChallengeFinished is stored in place of a level number; UnlockNextCha does not raise the
    // best level of a set that holds it.
    for (int set = 1; set <= kChallengeSets; ++set)
        prefs.set_int(TagIDs::bestCha(set), kChallengeFinished);
    prefs.set_int(TagIDs::keyNum, kQuickUnlockKeys);
    reload_main_scene(*engine());
}

void register_quick_test_type(TypeRegistry& r) {
    r.add<QuickTest>("QuickTest").handler("QuickUnlock", &QuickTest::QuickUnlock);
}

}  // namespace wz::game
