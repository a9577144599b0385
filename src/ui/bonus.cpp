// UIManager's bonus panel: three gifts, one opened by a rewarded video, paying one or two keys.
#include <cstdio>

#include "core/event_center.h"
#include "core/game_manager.h"
#include "flow/level_manager.h"
#include "meta/audio_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/time/timer_service.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/ad_manager.h"
#include "ui/key_fly.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// The way out without a video shows only after this wait.
constexpr float kNoThanksDelay = 3.0f;
// A gift pays two keys for a draw at or above this, one key otherwise: about one in five.
constexpr float kTwoKeyDraw = 0.8f;
constexpr int kSmallBonus = 1;
constexpr int kBigBonus = 2;

std::string draw_text(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", double(value));
    return buffer;
}

int bonus_keys_for_draw(float value) {
    return value >= kTwoKeyDraw ? kBigBonus : kSmallBonus;
}

}  // namespace

void UIManager::ShowBonusPanel() {
    display(keyButton);
    hide(play_SkinButton);
    hide(skipButton);
    hide(backButton);
    hide(hintButton);
    hide(play_GetKeyBtn);
    if (LevelManager* lm = LevelManager::instance.get()) hide(lm->levelParent);
    display(gamePlayPnl);
    hide(gamePassPanel);
    SetKeyButtonTakesTaps(false);
    hide(bonusNoBtn);
    display(bonusPanel);
    display(bonusClose);
    hide(bonusOpen);
    display(bonusBlock);
    // A panel opened again before the last wait ended starts its own wait.
    engine()->timers().cancel(bonusNoTimer_);
    Ref<Button> no_button = bonusNoBtn;
    bonusNoTimer_ = engine()->timers().after(kNoThanksDelay, [no_button] { display(no_button); });
}

void UIManager::OnBonusButtonClick() {
    ClickFeedback();
    // Asked without looking: with no video ready the request is only remembered.
    if (AdManager* ads = AdManager::Get(engine()))
        ads->ShowReward(Guarded(&UIManager::OnBonusCallback));
}

void UIManager::OnBonusCallback() {
    const float value = engine()->services().random.range(0.f, 1.f);
    bonusKeyNum = bonus_keys_for_draw(value);
    if (Text* label = bonusKeyText.get()) label->text = "x " + std::to_string(bonusKeyNum);
    display(bonusOpen);
    hide(bonusClose);
    Log::info("value: " + draw_text(value) + "   keyNum: " + std::to_string(bonusKeyNum));
}

void UIManager::OnBonusCliamClick() {
    ClickFeedback();
    // The keys fly out of the opened gift before the panel closes over them.
    EventCenter::Broadcast(EventCenterType::KeysFly, std::string(kBonusKeyPack));
    SetKeyButtonTakesTaps(true);
    hide(bonusPanel);
    hide(bonusBlock);
    if (GameManager* gm = GameManager::instance.get()) gm->UpdateKeys(+bonusKeyNum);
    if (AudioManager* audio = AudioManager::instance.get()) audio->KeysEarned();
    if (LevelManager* lm = LevelManager::instance.get()) display(lm->levelParent);
    StartNewLevel();
}

void UIManager::OnBonusNoClick() {
    ClickFeedback();
    SetKeyButtonTakesTaps(true);
    hide(bonusPanel);
    hide(bonusBlock);
    if (LevelManager* lm = LevelManager::instance.get()) display(lm->levelParent);
    StartNewLevel();
}

}  // namespace wz::game
