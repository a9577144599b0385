// UIManager's settings board: its open and close animation, the sound and vibration switches,
// the rating shortcut, and the click every shell button gives.
#include "core/tag_ids.h"
#include "meta/audio_manager.h"
#include "meta/rate_manager.h"
#include "meta/vibrator_manager.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

constexpr float kBoardOpenSeconds = 0.4f;
constexpr float kBoardCloseSeconds = 0.2f;
// The rating the board's rate button stands for: below the store's threshold, so it asks for
// feedback by mail.
constexpr int kRateAppRating = 3;

}  // namespace

void UIManager::ClickFeedback() {
    AudioManager::Click();
    DoVibrate(kHapticLight);
}

void UIManager::ShowSettings() {
    DoVibrate(kHapticLight);
    AudioManager::Click();
    // A second press while the board moves is dropped, so the board never turns halfway.
    if (isPlay) return;
    GameObject* board = settingBoard.get();
    if (!board) return;
    isPlay = true;
    const bool was_open = show;
    show = !show;
    Ref<UIManager> self(this);
    auto done = [self] {
        if (UIManager* ui = self.get()) ui->isPlay = false;
    };
    if (was_open)
        engine()
            ->tweens()
            .scale(board, 0, kBoardCloseSeconds)
            .ease(Ease::OutQuad)
            .owner(this)
            .on_complete(done);
    else
        engine()
            ->tweens()
            .scale(board, 1, kBoardOpenSeconds)
            .ease(Ease::OutBack)
            .owner(this)
            .on_complete(done);
}

void UIManager::SwitchSound() {
    DoVibrate(kHapticLight);
    sound = !sound;
    if (AudioManager* audio = AudioManager::instance.get()) audio->TransformAudio(sound);
    set_shown(soundOnButton, sound);
    set_shown(soundOffButton, !sound);
    if (sound) AudioManager::Click();
    prefs().set_int(TagIDs::sound, sound ? 1 : 0);
}

void UIManager::SwitchVibrate() {
    AudioManager::Click();
    VibratorManager::SetVibratorEnable(*engine(), !VibratorManager::VibratorEnable());
    vibrate = VibratorManager::VibratorEnable();
    set_shown(vibrateOnButton, vibrate);
    set_shown(vibrateOffButton, !vibrate);
    if (vibrate) DoVibrate(kHapticLight);
}

void UIManager::ShowRateApp() {
    AudioManager::Click();
    DoVibrate(kHapticLight);
    RateManager::Rate(kRateAppRating);
}

bool UIManager::CloseRateBox() {
    return RateManager::CloseOpenBox();
}

}  // namespace wz::game
