// UIManager's skip panel: a rewarded video moves the player on to the next level, no pass shown.
#include "core/game_manager.h"
#include "flow/cha_level_manager.h"
#include "flow/christmas_level_manager.h"
#include "flow/level_catalog.h"
#include "flow/level_manager.h"
#include "platform/engine.h"
#include "platform/time/timer_service.h"
#include "ui/ad_manager.h"
#include "ui/game_log.h"
#include "ui/play_time.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// The play timer starts again this long after a skip, once the next level has been made.
constexpr float kRestartTimerDelay = 0.02f;

bool on_last_classic_level() {
    return GameManager::gameMode == GameMode::Classic &&
           LevelManager::curLevelNum == LevelManager::levelTotalNum;
}

}  // namespace

std::function<void()> UIManager::Guarded(void (UIManager::*handler)()) {
    // A reward can come in after the main scene was reloaded: it then finds no shell to call.
    Ref<UIManager> self(this);
    return [self, handler] {
        if (UIManager* ui = self.get()) (ui->*handler)();
    };
}

void UIManager::ShowSkipPanel() {
    // There is no level after the last one to skip to.
    if (on_last_classic_level()) return;
    ClickFeedback();
    display(skipPanel);
}

void UIManager::OnSkipYes() {
    AdManager* ads = AdManager::Get(engine());
    if (!ads || !ads->IsRewardedVideoAvailable()) return;
    timerOn = false;
    ClickFeedback();
    ads->ShowReward(Guarded(&UIManager::OnSkipCallback));
}

void UIManager::OnSkipNo() {
    ClickFeedback();
    hide(skipPanel);
}

void UIManager::OnSkipCallback() {
    // A success already under way when the video started can pass the level while it plays.
    // That pass has unlocked the next level and opens its panel; skipping as well would pass
    // over a level the player never saw.
    if (GameManager::gameState == GameState::Pass) {
        hide(skipPanel);
        return;
    }
    const std::string skippedTime = play_time_text(completed_time);
    GameLog* log = GameLog::instance.get();
    const GameMode mode = GameManager::gameMode;
    if (const int set = challenge_set(mode)) {
        if (ChaLevelManager* cm = ChaLevelManager::instance.get()) cm->UnlockNextCha(set);
        if (log)
            log->SkipChallengeLevelLog(
                std::to_string(ChaLevelManager::CurLevelNum(set) + kChallengeSetSize * (set - 1)),
                skippedTime);
    } else if (mode == GameMode::Christmas) {
        if (ChristmasLevelManager* xm = ChristmasLevelManager::instance.get())
            xm->UnlockNextLevel();
        if (log)
            log->SkipChristmasLevelLog(std::to_string(ChristmasLevelManager::curLevelNum),
                                       skippedTime);
    } else {
        if (LevelManager* lm = LevelManager::instance.get()) lm->UnlockNextLevel();
        if (log) log->SkipLevelLog(std::to_string(LevelManager::curLevelNum), skippedTime);
    }
    engine()->timers().after(
        kRestartTimerDelay,
        [this] {
            completed_time = 0;
            timerOn = true;
        },
        this);
    // A level that switched back off before its pass is left behind here; back works again.
    canBack = true;
    hide(skipPanel);
    unlockIndex = 1;
    EnterNextLevel();
}

}  // namespace wz::game
