// The three level managers' counters, clamping, saved values and clones.
#include "flow/level_manager.h"

#include "core/tag_ids.h"
#include "flow/cha_level_manager.h"
#include "flow/christmas_level_manager.h"
#include "flow/level_choice.h"
#include "game_test_support.h"
#include "platform/base/log.h"
#include "platform/gestures/quick_drag.h"
#include "toolkit/drag_limit.h"

namespace wz::game::test {
namespace {

// Drives the three level managers with short generated lists and compares the places a level
// number shows up: the static counter, the saved preference and the name of the clone on screen.
// Each test installs its lists first, then sets the counters or saved values, and only then calls
// the manager, because the result depends on all of them. Table cases share one running game, so
// each case supplies the numbers it depends on. Frames are stepped by hand because the drag-limit
// scan acts only some frames after a level is made.
class LevelManagers : public GameTest {
protected:
    ChristmasLevelManager& christmas() { return *ChristmasLevelManager::instance.get(); }
    ChaLevelManager& cha() { return *ChaLevelManager::instance.get(); }

    GameObject* play_area() { return classic().levelParent.get(); }
    // Clones in the play area that are not on their way out.
    std::vector<std::string> live_clones() {
        std::vector<std::string> names;
        // A clone queued for destruction can still be listed under its parent, so the flag
        // decides, not mere presence.
        for (GameObject* g : play_area()->children())
            if (!g->destroy_queued()) names.push_back(g->name());
        return names;
    }
};

TEST_F(LevelManagers, InstantiateClampsAndSavesAsEachManagerDoes) {
    struct Case {
        const char* who;
        int asked;
        int played;  // the layout's number within the 5-entry list
        int saved;
    };
    // Classic saves the clamped number; Christmas and the challenge sets save what they were
    // given and clamp only what they play.
    const std::vector<Case> cases = {
        {"classic", 0, 1, 1}, {"classic", 10, 5, 5},  {"classic", -3, 1, 1},
        {"classic", 3, 3, 3}, {"christmas", 0, 1, 0}, {"christmas", 10, 5, 10},
        {"cha2", 0, 1, 0},    {"cha2", 10, 5, 10},    {"cha2", 4, 4, 4},
    };
    use_classic_levels(make_levels(5));
    // The lists start at 1, 181 and 211, so a clone's name shows which list it came from.
    // Christmas asked for 10 plays entry 5, which is Level-185(Clone), while 10 is what gets
    // saved.
    christmas().christmasLevels = make_levels(5, 181);
    cha().chaLevels2 = make_levels(5, 211);
    for (const Case& c : cases) {
        const std::string who = c.who;
        std::string key;
        int layout = 0;
        if (who == "classic") {
            classic().InstantiateNewLevel(c.asked);
            EXPECT_EQ(LevelManager::curLevelNum, c.played) << who << " " << c.asked;
            key = TagIDs::savedLevelNum;
            layout = c.played;
        } else if (who == "christmas") {
            christmas().InstantiateNewLevel(c.asked);
            EXPECT_EQ(ChristmasLevelManager::curLevelNum, c.played) << who << " " << c.asked;
            key = TagIDs::savedChristmasLevelNum;
            layout = 180 + c.played;
        } else {
            cha().InstantiateChaLevel2(c.asked);
            EXPECT_EQ(ChaLevelManager::curLevelNum2, c.played) << who << " " << c.asked;
            key = TagIDs::savedCha(2);
            layout = 210 + c.played;
        }
        // The fallback of -99 matches no expected value, so a key that was never written fails
        // instead of passing for a saved 0.
        EXPECT_EQ(prefs().get_int(key, -99), c.saved) << who << " " << c.asked;
        EXPECT_EQ(level_on_screen()->name(), "Level-" + std::to_string(layout) + "(Clone)")
            << who << " " << c.asked;
        step();
    }
}

TEST_F(LevelManagers, OutOfRangeSavesAreClampedWithALogLine) {
    use_classic_levels(make_levels(3));
    prefs().set_int(TagIDs::savedLevelNum, 999);
    // Both copies of the number are out of range, so the outcome does not depend on which of them
    // the start reads.
    LevelManager::curLevelNum = 999;
    Log::clear_recent();
    ui().StartClassic();
    EXPECT_EQ(LevelManager::curLevelNum, 3);
    EXPECT_TRUE(Log::contains("LevelManager: level 999 is outside 1-3; playing level 3"));
}

TEST_F(LevelManagers, UnlockMovesTheBestOnlyFromTheBest) {
    struct Case {
        const char* who;
        int best;
        int current;
        int best_after;
        int current_after;
    };
    const std::vector<Case> cases = {
        {"classic", 5, 5, 6, 6},      // passing the best level opens the next
        {"classic", 5, 3, 5, 4},      // replaying an earlier one only moves on
        {"classic", 10, 10, 10, 11},  // the last level: the best stays, the counter passes it
        {"christmas", 4, 4, 5, 5},   {"christmas", 20, 20, 20, 21},
        {"cha4", 10, 10, 11, 11},  // the tenth level finishes the set
        {"cha4", 11, 10, 11, 11},  // a finished set stays finished
        {"cha4", 6, 2, 6, 3},
    };
    use_classic_levels(make_levels(10));
    christmas().christmasLevels = make_levels(20, 181);
    // The total is held apart from the list, so both are set to 20. With best and current at 20,
    // the best stays 20 and the counter becomes 21.
    ChristmasLevelManager::levelTotalNum = 20;
    for (const Case& c : cases) {
        const std::string who = c.who;
        if (who == "classic") {
            prefs().set_int(TagIDs::bestLevelNum, c.best);
            // Classic unlocking starts from the saved number, so it is written along with the
            // counter. With best 5 and saved 3, the best stays 5 and both current numbers become
            // 4.
            prefs().set_int(TagIDs::savedLevelNum, c.current);
            LevelManager::curLevelNum = c.current;
            classic().UnlockNextLevel();
            EXPECT_EQ(prefs().get_int(TagIDs::bestLevelNum), c.best_after) << who << c.best;
            EXPECT_EQ(prefs().get_int(TagIDs::savedLevelNum), c.current_after) << who << c.best;
            EXPECT_EQ(LevelManager::curLevelNum, c.current_after);
        } else if (who == "christmas") {
            prefs().set_int(TagIDs::bestChristmasLevelNum, c.best);
            // The saved number is left as the previous case wrote it: it is still 5 when the
            // second Christmas case runs, so the 21 expected there cannot have come from it.
            ChristmasLevelManager::curLevelNum = c.current;
            christmas().UnlockNextLevel();
            EXPECT_EQ(prefs().get_int(TagIDs::bestChristmasLevelNum), c.best_after) << who;
            EXPECT_EQ(prefs().get_int(TagIDs::savedChristmasLevelNum), c.current_after) << who;
        } else {
            // The best of a challenge set may go one past its last level. Best 10 and current 10
            // give 11 and 11; with best 11, replaying level 10 must not push the best to 12.
            prefs().set_int(TagIDs::bestCha(4), c.best);
            ChaLevelManager::curLevelNum4 = c.current;
            cha().UnlockNextCha4();
            EXPECT_EQ(prefs().get_int(TagIDs::bestCha(4)), c.best_after) << who << c.best;
            EXPECT_EQ(ChaLevelManager::curLevelNum4, c.current_after) << who << c.best;
            EXPECT_EQ(prefs().get_int(TagIDs::savedCha(4)), c.current_after) << who << c.best;
        }
    }
}

TEST_F(LevelManagers, ClassicReadsTheSavedCounterAgainWhenUnlocking) {
    use_classic_levels(make_levels(10));
    prefs().set_int(TagIDs::bestLevelNum, 9);
    prefs().set_int(TagIDs::savedLevelNum, 4);
    LevelManager::curLevelNum = 7;  // the saved value, not this one, moves on
    classic().UnlockNextLevel();
    // The saved 4 gives 5, where the counter's 7 would have given 8. With the best at 9, neither
    // number would open a new level.
    EXPECT_EQ(LevelManager::curLevelNum, 5);
}

// The switches checked are Christmas to classic, Christmas to challenge and challenge to
// Christmas. Comparing the whole list of names catches a leftover clone as well as a missing new
// one.
TEST_F(LevelManagers, EachInstantiateRemovesTheClonesItsRulesSay) {
    use_classic_levels(make_levels(2));
    christmas().christmasLevels = make_levels(2, 181);
    cha().chaLevels1 = make_levels(2, 201);

    christmas().InstantiateNewLevel(1);
    step();
    classic().InstantiateNewLevel(1);
    step();
    // A Christmas level goes too: left live under the new one, it would still answer.
    EXPECT_EQ(live_clones(), (std::vector<std::string>{"Level-1(Clone)"}));
    christmas().InstantiateNewLevel(1);
    step();
    cha().InstantiateChaLevel1(2);
    step();
    EXPECT_EQ(live_clones(), (std::vector<std::string>{"Level-202(Clone)"}));
    christmas().InstantiateNewLevel(2);
    step();
    EXPECT_EQ(live_clones(), (std::vector<std::string>{"Level-182(Clone)"}));
}

TEST_F(LevelManagers, DragElementsGetTheirLimitAfterTheDelay) {
    auto levels = make_levels(1);
    // The pieces go into the template before the list is installed, so the clones made from it
    // carry them, one with its drag component enabled and one without.
    GameObject* piece = engine.scene().create("piece", levels[0].get());
    piece->add_component<QuickDrag>();
    GameObject* off = engine.scene().create("switched off", levels[0].get());
    off->add_component<QuickDrag>()->set_enabled(false);
    use_classic_levels(levels);
    ui().gamePlayPnl->set_active(true);

    // Two instantiates in one frame, as choosing a level and starting play do: both scans
    // act on the newer clone.
    classic().InstantiateNewLevel(1);
    classic().InstantiateNewLevel(1);
    GameObject* clone = level_on_screen();
    EXPECT_TRUE(classic().drag_limit_pending());
    step();
    EXPECT_EQ(clone->find("piece")->get_components<DragLimit>().size(), 0u) << "too early";
    step();
    EXPECT_FALSE(classic().drag_limit_pending());
    // Two instantiates leave two scans waiting, and each adds a limit to the same piece, hence
    // two. The disabled drag component is passed over both times.
    EXPECT_EQ(clone->find("piece")->get_components<DragLimit>().size(), 2u);
    EXPECT_EQ(clone->find("switched off")->get_components<DragLimit>().size(), 0u);
}

TEST_F(LevelManagers, EmptyListsAreReportedNotFollowed) {
    use_classic_levels({});
    Log::clear_recent();
    // With no entries there is no range to clamp 1 into, so the manager must stop at the log line
    // and make no clone.
    classic().InstantiateNewLevel(1);
    EXPECT_TRUE(Log::contains("there are no classic levels"));
    EXPECT_EQ(level_on_screen(), nullptr);
    cha().chaLevels5.clear();
    cha().InstantiateChaLevel5(3);
    EXPECT_EQ(prefs().get_int(TagIDs::savedCha(5)), 3) << "saved before the list is looked at";
    EXPECT_TRUE(Log::contains("challenge set 5 has no levels"));
}

}  // namespace
}  // namespace wz::game::test
