// The back button in every state the shell owns, and the back key, which reaches past taps.
#include <gtest/gtest.h>

#include "../flow/game_test_support.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "platform/services/haptics.h"

namespace wz::game::test {
namespace {

// Drives the shell's way back through two entrances: a direct call to OnBackButtonClick, and back
// key events queued on the engine's input and stepped through. What comes of it is read from the
// static game state, the interstitial counter and the active flags of the panels. That state is
// static, so a test sets what it needs first, either by writing the fields or by starting a
// classic level.
class BackButton : public GameTest {
protected:
    // Down and up each get a step of their own, so the key is released again before the next call
    // and a second press counts as a new one.
    void press_back_key() {
        engine.input().queue(InputEvent::key_down(kBackKey));
        step();
        engine.input().queue(InputEvent::key_up(kBackKey));
        step();
    }
    // A running total, so a test compares it with the count taken before the press.
    int clicks() { return engine.services().audio->play_count("click"); }
    // Classic level n of these layouts, as the Play button plays it.
    void choose_classic(int n) {
        LevelManager::curLevelNum = n;
        ui().StartClassic();
        step();
    }
};

TEST_F(BackButton, GoesWhereTheStateSays) {
    struct Case {
        GameState from;
        GameMode mode;
        bool canBack;
        GameState to;
    };
    // Menu, Pass and Christmas map to themselves: the press leads nowhere, yet the loop still
    // expects its haptic and its click.
    const Case cases[] = {
        {GameState::Play, GameMode::Classic, true, GameState::Menu_Level},
        {GameState::Play, GameMode::Classic, false, GameState::Play},
        // A Christmas level goes back to the Christmas panel, unless the level holds back.
        {GameState::Play, GameMode::Christmas, true, GameState::Christmas},
        {GameState::Play, GameMode::Christmas, false, GameState::Play},
        {GameState::Menu_Level, GameMode::Classic, true, GameState::Menu},
        {GameState::Pass_Level, GameMode::Classic, true, GameState::Pass},
        {GameState::Store, GameMode::Classic, true, GameState::Menu},
        {GameState::GetKeyStore, GameMode::Classic, true, GameState::Play},
        {GameState::Menu, GameMode::Classic, true, GameState::Menu},
        {GameState::Pass, GameMode::Classic, true, GameState::Pass},
        {GameState::Christmas, GameMode::Christmas, true, GameState::Christmas},
    };
    for (const Case& c : cases) {
        // Each row writes all three statics, because the press before it may have moved gameState;
        // no row leans on the order of the table.
        GameManager::gameState = c.from;
        GameManager::gameMode = c.mode;
        UIManager::canBack = c.canBack;
        // Clears what earlier presses left, so the light impact seen below belongs to this one.
        engine.services().haptics.take_since_last_check();
        const int clicks_before = clicks();
        ui().OnBackButtonClick();
        EXPECT_EQ(GameManager::gameState, c.to) << game_state_name(c.from);
        EXPECT_TRUE(engine.services().haptics.saw(HapticKind::LightImpact))
            << "every press answers, " << game_state_name(c.from);
        EXPECT_GT(clicks(), clicks_before) << game_state_name(c.from);
    }
}

TEST_F(BackButton, LeavingALevelCountsTowardsTheNextInterstitialUnlessTheLevelHoldsIt) {
    use_classic_levels(make_levels(2));
    choose_classic(1);
    const int before = UIManager::interstitialCount;
    // The held press comes first because it leaves the level in play, ready for the second press
    // to leave it; the count goes before, before, before + 1.
    UIManager::canBack = false;
    ui().OnBackButtonClick();
    EXPECT_EQ(UIManager::interstitialCount, before);
    UIManager::canBack = true;
    ui().OnBackButtonClick();
    EXPECT_EQ(UIManager::interstitialCount, before + 1);
    EXPECT_TRUE(ui().levelPanel->active_self());
}

TEST_F(BackButton, TheBackKeyClosesAPopUpBeforeItLeavesTheLevel) {
    use_classic_levels(make_levels(2));
    choose_classic(1);
    ui().ShowHintPanel();
    press_back_key();
    EXPECT_FALSE(ui().hintPanel->active_self());
    EXPECT_EQ(GameManager::gameState, GameState::Play);
    ui().ShowSkipPanel();
    press_back_key();
    EXPECT_FALSE(ui().skipPanel->active_self());
    EXPECT_EQ(GameManager::gameState, GameState::Play);
    // With no pop-up left, the same key now walks the states: Play to Menu_Level, then Menu_Level
    // to Menu.
    press_back_key();
    EXPECT_EQ(GameManager::gameState, GameState::Menu_Level);
    press_back_key();
    EXPECT_EQ(GameManager::gameState, GameState::Menu);
}

TEST_F(BackButton, TheBackKeyWaitsWhileAnAdvertOrTheMaskCoversTheScreen) {
    use_classic_levels(make_levels(2));
    choose_classic(1);
    engine.services().ads->stock_ready();
    engine.services().ads->show_rewarded();
    press_back_key();
    EXPECT_EQ(GameManager::gameState, GameState::Play);
    // The advert goes before the second press, so that press is not held back by the advert of the
    // first half.
    engine.services().ads->close_advert();
    ui().DoVibrate(kHapticSuccess);
    press_back_key();
    EXPECT_EQ(GameManager::gameState, GameState::Play);
}

}  // namespace
}  // namespace wz::game::test
