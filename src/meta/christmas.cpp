// UIManager's Christmas panels: reading the tip starts the countdown; the level panel's state.
#include "core/game_manager.h"
#include "core/tag_ids.h"
#include "meta/christmas_countdown.h"
#include "meta/meta_feedback.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {

void UIManager::ShowChristmasTipPanel() {
    ClickFeedback();
    if (GameManager* gm = GameManager::instance.get()) gm->timerStart = true;
    prefs().set_int(TagIDs::timerStart, 1);
    prefs().set_int(TagIDs::isChristmasTipPanelShown, 1);
    if (ChristmasCountdown* countdown = ChristmasCountdown::instance.get()) countdown->Begin();
}

void UIManager::HideChristmasTipPanel() {}

void UIManager::ShowChristmasLevelPanel() {
    GameManager::gameState = GameState::Christmas;
    ClickFeedback();
}

// The layout closes the panel; the state goes back with it, or the menu's buttons would still
// answer as if the Christmas panel were open (the level button opens nothing from there).
void UIManager::HideChristmasLevelPanel() {
    if (GameManager::gameState == GameState::Christmas) GameManager::gameState = GameState::Menu;
    ClickFeedback();
}

}  // namespace wz::game
