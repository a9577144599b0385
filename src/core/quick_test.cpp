// QuickTest: counts presses of the hidden button and unlocks everything from the 20th on.
#include "core/quick_test.h"

#include "core/game_hooks.h"
#include "core/game_state.h"
#include "core/tag_ids.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"

namespace wz::game {

// Counts presses in a static counter and, from the twentieth on, writes finished progress for the
// classic, Christmas and challenge levels plus 999 keys into the preferences. The level totals
// come from the hooks, and the scene reload comes last, once every value is stored. Nothing here
// resets the counter, so press 21 does the whole unlock again.
void QuickTest::QuickUnlock() {
    ++clickNum;
    Log::info("ClickNum: " + std::to_string(clickNum));
    if (clickNum < kQuickUnlockPresses) return;
    const GameHooks& hooks = game_hooks();
    // A hook that is not set counts as zero levels.
    const int classic_total = hooks.classic_level_total ? hooks.classic_level_total() : 0;
    const int christmas_total = hooks.christmas_level_total ? hooks.christmas_level_total() : 0;
    PrefsStore& prefs = *engine()->services().prefs;
    prefs.set_int(TagIDs::savedLevelNum, classic_total);
    prefs.set_int(TagIDs::bestLevelNum, classic_total);
    prefs.set_int(TagIDs::bestChristmasLevelNum, christmas_total);
    for (int set = 1; set <= kChallengeSets; ++set)
        prefs.set_int(TagIDs::bestCha(set), kChallengeFinished);
    prefs.set_int(TagIDs::keyNum, kQuickUnlockKeys);
    if (hooks.reload_main_scene) hooks.reload_main_scene(*engine());
}

void register_quick_test_type(TypeRegistry& r) {
    r.add<QuickTest>("QuickTest").handler("QuickUnlock", &QuickTest::QuickUnlock);
}

}  // namespace wz::game
