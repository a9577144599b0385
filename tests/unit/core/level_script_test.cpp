// The level contract inside the real shell: texts by layout number, the latch, and nothing a
// level started reaching past its layout.
#include "core/level_script.h"

#include "../flow/game_test_support.h"
#include "flow/level_choice.h"
#include "meta/vibrator_manager.h"
#include "platform/base/log.h"
#include "platform/services/haptics.h"
#include "platform/ui/text.h"

namespace wz::game::test {
namespace {

class LevelContract : public GameTest {
protected:
    // Plays classic level n of these layouts as the Play button does.
    StubLevel* play(int n) {
        LevelManager::curLevelNum = n;
        ui().StartClassic();
        step();
        return stub(level_on_screen());
    }
    bool mask_up() { return ui().mask->active_self(); }
};

TEST_F(LevelContract, TextsFollowTheLayoutNumberNotThePlace) {
    use_classic_levels(make_levels(1, 12));  // layout 12 played as classic level 1
    StubLevel* level = play(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->level_number(), 12);
    EXPECT_EQ(level->id, 45);
    EXPECT_EQ(ui().levelText->text, "LEVEL 1") << "the label shows the place in the list";
    EXPECT_EQ(ui().hintText1->text, kHiddenHint);
}

TEST_F(LevelContract, ALayoutWithoutANumberStopsItsStartWithALogLine) {
    auto levels = make_levels(1);
    levels[0]->set_name("Level");
    use_classic_levels(levels);
    ui().hintText1->text = "untouched";
    Log::clear_recent();
    StubLevel* level = play(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->id, 0);
    EXPECT_EQ(ui().hintText1->text, "untouched") << "no hints are prepared";
    EXPECT_TRUE(Log::contains("\"Level(Clone)\" carries no level number"));
}

TEST_F(LevelContract, RightAnswerLatchesRaisesTheMaskAndPassesOnce) {
    use_classic_levels(make_levels(2));
    StubLevel* level = play(1);
    engine.services().haptics.take_since_last_check();
    level->Correct();
    EXPECT_TRUE(mask_up());
    level->Correct();
    level->Wrong();  // ignored once passed
    auto haptics = engine.services().haptics.take_since_last_check();
    EXPECT_EQ(haptics, std::vector<HapticKind>{HapticKind::Success});
    wait(1.1f);
    EXPECT_TRUE(level->pass_reported());
    EXPECT_EQ(GameManager::gameState, GameState::Pass);
    EXPECT_FALSE(mask_up()) << "the pass panel lowers the mask";
    EXPECT_EQ(prefs().get_int("bestLevelNum"), 2);
}

TEST_F(LevelContract, WithVibrationOffNoHapticGoesOutButTheMaskStillRises) {
    use_classic_levels(make_levels(1));
    StubLevel* level = play(1);
    VibratorManager::SetVibratorEnable(engine, false);
    engine.services().haptics.take_since_last_check();
    level->Wrong();
    level->Correct();
    EXPECT_TRUE(engine.services().haptics.take_since_last_check().empty());
    EXPECT_TRUE(mask_up());
}

// A success that falls due while the play screen is hidden (skins or key store opened from
// play) waits for the level to show again, instead of raising the mask over another screen.
TEST_F(LevelContract, ASuccessOffScreenWaitsUntilTheLevelShowsAgain) {
    use_classic_levels(make_levels(1));
    StubLevel* level = play(1);
    ASSERT_NE(level, nullptr);
    ui().gamePlayPnl->set_active(false);
    level->Correct();
    wait(3.f);
    EXPECT_FALSE(mask_up());
    EXPECT_FALSE(level->pass_reported());
    ui().gamePlayPnl->set_active(true);
    wait(0.1f);
    EXPECT_TRUE(mask_up()) << "the held success runs once the level is back";
    wait(3.f);
    EXPECT_TRUE(level->pass_reported());
}

TEST_F(LevelContract, AWrongMarkHidesAfterItsOwnDelayEachTime) {
    use_classic_levels(make_levels(1));
    StubLevel* level = play(1);
    GameObject* wrong = level->wrong.get();
    level->Wrong();
    EXPECT_TRUE(wrong->active_self());
    wait(0.3f);
    level->Wrong();
    wait(0.12f);
    EXPECT_FALSE(wrong->active_self()) << "the first call's hide still comes at 0.4 s";
}

// A level whose success step is still pending when the player gets to another level (here by
// the debug key's path, which makes the next level while the mask is up): nothing of the old
// level may reach the new one. Both ways a pass is scheduled, and both the case where the
// step would be due long after the switch and the one where it falls due in the very frame
// the old layout is replaced.
TEST_F(LevelContract, NothingALevelStartedOutlivesItsLayout) {
    struct Case {
        bool by_timer;
        float switch_after;  // seconds after the right answer; the pass is due at 1 s
    };
    const std::vector<Case> cases = {
        {false, 0.2f}, {true, 0.2f}, {true, 1.0f - kFrame}, {false, 1.0f - kFrame}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.by_timer ? "timer" : "invoke") + " switch at " +
                     std::to_string(c.switch_after));
        use_classic_levels(make_levels(2));
        StubLevel* first = play(1);
        ASSERT_NE(first, nullptr);
        first->byTimer = c.by_timer;
        first->Correct();
        ASSERT_TRUE(mask_up());
        GameObject* delay_hidden = first->correct.get();
        GameManager::DelayHide(delay_hidden, 2.0f);
        UIManager::canBack = false;  // as a level does when its final animation starts

        wait(c.switch_after);
        classic().InstantiateNewLevel(2);
        GameObject* second_clone = level_on_screen();
        EXPECT_FALSE(mask_up()) << "the new level starts with the mask down";
        EXPECT_TRUE(UIManager::canBack) << "and with the back button allowed";

        wait(2.5f);
        StubLevel* second = stub(second_clone);
        ASSERT_NE(second, nullptr);
        EXPECT_FALSE(second->pass_reported());
        EXPECT_EQ(GameManager::gameState, GameState::Play) << "no stale pass";
        EXPECT_FALSE(ui().gamePassPanel->active_self());
        EXPECT_FALSE(mask_up());
        EXPECT_EQ(LevelManager::curLevelNum, 2) << "nothing was unlocked";

        // The new level still passes normally.
        second->Correct();
        wait(1.1f);
        EXPECT_TRUE(second->pass_reported());
        ui().StartNewLevel();
        step();
        prefs().delete_all();
        GameManager::gameState = GameState::Menu;
    }
}

}  // namespace
}  // namespace wz::game::test
