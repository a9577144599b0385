// UIManager's hint panel: revealing a level's two hints for a key each, and the way to more keys.
#include "core/game_manager.h"
#include "flow/cha_level_manager.h"
#include "flow/christmas_level_manager.h"
#include "flow/level_catalog.h"
#include "flow/level_manager.h"
#include "localization/ar_reverse.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/game_log.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {

// Runs the hint panel, where each of two hints costs one key. UnlockNextHint opens the hint that
// `unlockIndex` points at, takes the key, moves the index on and logs the tip; without keys it
// leads to the store instead. ShowGetKeysStorePanel marks that detour by setting the state to
// GetKeyStore, and the back button answers that state by restoring Play and calling
// ShowGetKeyPanel.
void UIManager::ShowHintPanel() {
    // The last classic level has no hints to sell.
    if (GameManager::gameMode == GameMode::Classic &&
        LevelManager::curLevelNum == LevelManager::levelTotalNum)
        return;
    ClickFeedback();
    display(hintPanel);
    display(haveKeysHintPanel);
    hide(noKeysHintPanel);
    hide(getKeysHintPanel);
}

void UIManager::UnlockNextHint() {
    ClickFeedback();
    GameManager* gm = GameManager::instance.get();
    // A missing GameManager counts as no keys, since nothing could take the payment. The store
    // opens only in the Play state, but the hint panel closes either way.
    if (GameManager::KeyNum <= 0 || !gm) {
        ShowGetKeysStorePanel();
        HideHintPanel();
        return;
    }
    // Stays 0 when `unlockIndex` is neither 1 nor 2; then no key is taken and nothing is logged.
    int tip = 0;
    // With 3 keys and index 1, the first button goes, 2 keys remain, the index becomes 2 and tip 1
    // is logged.
    if (unlockIndex == 1) {
        unlockIndex = 2;
        hide(hintPanelButton_1);
        gm->UpdateKeys(-1);
        if (Text* label = hintText1.get()) {
            label->text = hintMessage1;
            // Has to follow the assignment, as it gets only the label and works on the text
            // already in it.
            ArReverse::FixArText(label);
        }
        tip = 1;
    } else if (unlockIndex == 2) {
        // The index wraps to 1, ready for a new pair of hints.
        unlockIndex = 1;
        hide(hintPanelButton_2);
        gm->UpdateKeys(-1);
        if (Text* label = hintText2.get()) {
            label->text = hintMessage2;
            ArReverse::FixArText(label);
        }
        tip = 2;
    }
    GameLog* log = GameLog::instance.get();
    if (!log || tip == 0) return;
    const std::string tip_text = std::to_string(tip);
    // Set 1 adds nothing to the level number; set 2 adds one whole set's size, so levels of
    // different sets stay apart in the log.
    if (const int set = challenge_set(GameManager::gameMode))
        log->UnlockChallengeTipLog(
            std::to_string(ChaLevelManager::CurLevelNum(set) + kChallengeSetSize * (set - 1)),
            tip_text);
    else if (GameManager::gameMode == GameMode::Christmas)
        log->UnlockChristamsTipLog(std::to_string(ChristmasLevelManager::curLevelNum), tip_text);
    else
        log->UnlockTipLog(std::to_string(LevelManager::curLevelNum), tip_text);
}

void UIManager::HideHintPanel() {
    ClickFeedback();
    hide(hintPanel);
}

// Leaves the game state alone, so a caller coming from the store must set Play itself.
void UIManager::ShowGetKeyPanel() {
    display(gamePlayPnl);
    hide(storePanel);
    ClickFeedback();
    display(hintPanel);
    display(getKeysHintPanel);
    hide(haveKeysHintPanel);
    hide(noKeysHintPanel);
}

// The player went to the store for keys; with some now in hand the panel offers the hints they
// pay for, not yet another video.
void UIManager::ReturnFromKeyStore() {
    ShowGetKeyPanel();
    if (GameManager::KeyNum <= 0) return;
    display(haveKeysHintPanel);
    hide(getKeysHintPanel);
}

void UIManager::ShowGetKeysStorePanel() {
    if (GameManager::gameState != GameState::Play) return;
    ClickFeedback();
    hide(gamePlayPnl);
    display(storePanel);
    GameManager::gameState = GameState::GetKeyStore;
}

}  // namespace wz::game
