// UIManager's back button and the phone's back key: what "back" does in each state of the shell.
#include <string>

#include "core/game_manager.h"
#include "meta/daily_reward_panel.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/reflect/event.h"
#include "platform/services/services.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

bool shown(const Ref<GameObject>& ref) {
    const GameObject* g = ref.get();
    return g && g->active_in_hierarchy();
}

}  // namespace

// The skin, achievement and challenge panels have their own open and close operations; they are
// reached by their registered names, so back works for whichever of those screens exist.
void UIManager::CallPanelOperation(const std::string& operation) {
    if (!call_handler(*this, operation, Value{}))
        Log::warning("UIManager: no " + operation + " to close the open panel");
}

void UIManager::OnBackButtonClick() {
    const GameState state = GameManager::gameState;
    switch (state) {
        case GameState::Play:
            if (!canBack) break;
            if (GameManager::gameMode == GameMode::Classic) {
                OnPlayHomeBack();
            } else if (const int set = challenge_set(GameManager::gameMode)) {
                CallPanelOperation("ShowChaLevelPanel" + std::to_string(set));
            } else if (GameManager::gameMode == GameMode::Christmas) {
                // The play screen's back button would otherwise be the one control that does
                // nothing: a Christmas level goes back to its panel as a set's goes to its own.
                OpenChristmasPanelFromPlay();
                InterstitialCount();
                return;  // the panel gave the click feedback
            }
            InterstitialCount();
            break;
        case GameState::Menu_Level:
        case GameState::Pass_Level:
            HideLevelPanel();
            break;
        case GameState::Menu_Skin:
        case GameState::Play_Skin:
            CallPanelOperation("HideSkinPanel");
            break;
        case GameState::Store:
            HideStorePanel();
            break;
        case GameState::GetKeyStore:
            GameManager::gameState = GameState::Play;
            ReturnFromKeyStore();
            break;
        case GameState::Ach:
            CallPanelOperation("HideAchPanel");
            break;
        case GameState::Cha:
            CallPanelOperation("HideChaPanel");
            break;
        case GameState::ChaLevel1:
        case GameState::ChaLevel2:
        case GameState::ChaLevel3:
        case GameState::ChaLevel4:
        case GameState::ChaLevel5:
            CallPanelOperation("HideChaLevelPanel" +
                               std::to_string(int(state) - int(GameState::ChaLevel1) + 1));
            break;
        case GameState::Menu:
        case GameState::Pass:
        case GameState::Christmas:
            break;
    }
    ClickFeedback();
}

// The back key reaches the game even where no finger could reach the back button, so whatever
// covers the screen answers it first, as it would take a tap: an advert keeps it, a pop-up
// closes, and the input mask of a right answer holds it like any other input.
void UIManager::OnBackKey() {
    if (const AdNetwork* ads = engine()->services().ads.get();
        ads && ads->showing() != AdKind::None)
        return;
    if (CloseRateBox() || DailyRewardPanel::CloseOpenPanel()) return;
    if (shown(mask) || shown(fullScreen) || shown(bonusBlock)) return;
    if (shown(skipPanel)) {
        OnSkipNo();
        return;
    }
    if (shown(hintPanel)) {
        HideHintPanel();
        return;
    }
    // The open settings board folds away as its own button folds it.
    if (show && !isPlay && GameManager::gameState == GameState::Menu) {
        ShowSettings();
        return;
    }
    // Closed unread: the countdown starts only from the tip's own button.
    if (shown(christmasTipPanel)) {
        hide(christmasTipPanel);
        ClickFeedback();
        return;
    }
    OnBackButtonClick();
}

}  // namespace wz::game
