// UIManager's play and pass flow: starting play, the per-level reset, the pass and Next.
#include "core/game_manager.h"
#include "flow/cha_level_manager.h"
#include "flow/christmas_level_manager.h"
#include "flow/level_catalog.h"
#include "flow/level_manager.h"
#include "localization/ar_reverse.h"
#include "localization/language_manager.h"
#include "meta/audio_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/services/arabic_shaper.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/ad_manager.h"
#include "ui/game_log.h"
#include "ui/level_label.h"
#include "ui/pass_pacing.h"
#include "ui/play_time.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// The play time of a pass is cleared this long after it was reported.
constexpr float kClearTimeDelay = 0.02f;
// Classic passes of these levels never offer an interstitial: the first two, and level 8,
// whose trick is a rating dialog.
constexpr int kFirstAdvertLevel = 3;
constexpr int kRatingLevel = 8;
// An interstitial follows a pass when the classic counter is a multiple of this, from kAdvertMin.
constexpr int kAdvertEvery = 3;
constexpr int kAdvertMin = 6;

// Whether the level on screen is the last of a list whose NEXT would only play it again. A
// challenge set's NEXT after its tenth level opens the set's end panel instead.
bool passed_last_of_list(GameMode mode) {
    if (challenge_set(mode)) return false;
    if (mode == GameMode::Christmas)
        return ChristmasLevelManager::curLevelNum >= ChristmasLevelManager::levelTotalNum;
    return LevelManager::curLevelNum >= LevelManager::levelTotalNum;
}

}  // namespace

// The level asked about is the one just passed, not the one unlocked by it. With ads on, 1, 2 and
// 8 give false while 3, 7 and 9 give true.
bool classic_pass_offers_advert(int passed_level, bool no_ads) {
    return !(passed_level < kFirstAdvertLevel || passed_level == kRatingLevel || no_ads);
}

// Both tests must hold: 6, 9 and 12 are due, 3 is a multiple but lies below the minimum, and 7
// leaves a remainder.
bool advert_due(int classic_counter) {
    return classic_counter >= kAdvertMin && classic_counter % kAdvertEvery == 0;
}

// Classic play forces the mode and goes straight to LevelManager, so it works whatever mode was
// played before. The mode is set before the level is made, because the pass and Next later pick
// their manager from it.
void UIManager::StartClassic() {
    GameManager::gameState = GameState::Play;
    GameManager::gameMode = GameMode::Classic;
    timerOn = true;
    ClickFeedback();
    HideSettings();
    set_shown(gameMenuPnl, false);
    set_shown(gamePlayPnl, true);
    set_shown(keyButton, true);
    set_shown(backButton, true);
    if (LevelManager* lm = LevelManager::instance.get())
        lm->InstantiateNewLevel(LevelManager::curLevelNum);
}

// Unlike StartClassic this leaves gameMode as it finds it, so the mode must be chosen before the
// call: InstantiateLevel reads it to decide which manager makes the level.
void UIManager::StartGame() {
    timerOn = true;
    ClickFeedback();
    HideSettings();
    GameManager::gameState = GameState::Play;
    set_shown(gameMenuPnl, false);
    set_shown(gamePlayPnl, true);
    set_shown(keyButton, true);
    set_shown(backButton, true);
    InstantiateLevel();
}

void UIManager::InstantiateLevel() {
    const GameMode mode = GameManager::gameMode;
    if (const int set = challenge_set(mode)) {
        const int cur = ChaLevelManager::CurLevelNum(set);
        if (cur != kChallengeFinished) {
            if (ChaLevelManager* cm = ChaLevelManager::instance.get())
                cm->InstantiateChaLevel(set, cur);
            return;
        }
        // The set is done and no level follows to lower what the last one raised: a level
        // skipped while its success was on its way goes now, with the mask and the back lock
        // it left, or the claim panel would sit under a dead mask.
        if (ChaLevelManager* cm = ChaLevelManager::instance.get()) cm->DestroyOldLevel();
        hide(mask);
        canBack = true;
        timerOn = false;
        set_shown(gamePlayPnl, false);
        set_shown(gamePassPanel, false);
        set_shown(backButton, false);
        const Ref<GameObject>* panels[] = {&chaLevelPanel1, &chaLevelPanel2, &chaLevelPanel3,
                                           &chaLevelPanel4, &chaLevelPanel5};
        set_shown(*panels[set - 1], false);
        set_shown(chaClaimPanel, true);
        return;
    }
    if (mode == GameMode::Christmas) {
        if (ChristmasLevelManager* xm = ChristmasLevelManager::instance.get())
            xm->InstantiateNewLevel(ChristmasLevelManager::curLevelNum);
        return;
    }
    if (LevelManager* lm = LevelManager::instance.get())
        lm->InstantiateNewLevel(LevelManager::curLevelNum);
}

void UIManager::ResetLevelData(int levelNum) {
    const TextLanguage language = LanguageManager::language;
    const bool hindi = language == TextLanguage::Unknown && LanguageManager::IsHindiOnAndroid();
    const LevelLabelStyle style = level_label(language, hindi, levelNum, LevelManager::curLevelNum);
    if (Text* label = levelText.get()) {
        // The Arabic word goes through the shaper like every Arabic line built in code.
        label->text = language == TextLanguage::Arabic ? shape_arabic(style.text) : style.text;
        if (style.font) label->font = *style.font == LabelFont::Thai ? notoThaiFont : arialFont;
        if (style.size) label->font_size = *style.size;
    }
    unlockIndex = 1;
    timerOn = true;
    completed_time = 0;
}

// The two texts are only stored here. Both labels get the placeholder and both buttons come back,
// so hints opened on the level before do not show through on the new one.
void UIManager::SetHintMessage(int id1, int id2) {
    hintMessage1 = LanguageManager::Text(id1);
    hintMessage2 = LanguageManager::Text(id2);
    Text* labels[] = {hintText1.get(), hintText2.get()};
    for (Text* label : labels) {
        if (!label) continue;
        if (LanguageManager::language == TextLanguage::Arabic)
            label->rect_transform().set_local_euler({0, 0, 0});
        label->text = kHiddenHint;
    }
    set_shown(hintPanelButton_1, true);
    set_shown(hintPanelButton_2, true);
}

void UIManager::SetPassedMessage(int id) {
    Log::info("----------显示过关提示");
    Text* label = passedText.get();
    if (!label) return;
    label->text = LanguageManager::Text(id);
    if (LanguageManager::language == TextLanguage::Japanese) label->font = arialFont;
    ArReverse::FixArText(label);
    if (LanguageManager::language == TextLanguage::Arabic) label->alignment = TextAlign::MiddleLeft;
}

// The order matters: the events and logs must name the level just passed, so they are sent before
// GamePassCallback unlocks the next one.
void UIManager::GamePass() {
    const std::string name = "Level_" + std::to_string(LevelManager::curLevelNum);
    send_progression_event(*engine(), kProgressionComplete, name);
    Log::info("==================== complete " + name);

    GameManager::gameState = GameState::Pass;
    if (AudioManager* audio = AudioManager::instance.get()) audio->LevelPass();
    set_shown(keyButton, false);
    canBack = true;
    timerOn = false;
    // The time is made into text now, since completed_time is zeroed shortly afterwards; 12.5
    // seconds becomes "12.50s".
    const std::string completedTime = play_time_text(completed_time);

    const GameMode mode = GameManager::gameMode;
    GameLog* log = GameLog::instance.get();
    // Challenge levels are logged under one running number across the sets: level 4 of set 1 is 4,
    // and level 4 of set 2 is 4 plus kChallengeSetSize.
    if (const int set = challenge_set(mode)) {
        if (log)
            log->PassChallengeLevelLog(
                std::to_string(ChaLevelManager::CurLevelNum(set) + kChallengeSetSize * (set - 1)),
                completedTime);
    } else if (mode == GameMode::Christmas) {
        if (log)
            log->PassChristmasLevelLog(std::to_string(ChristmasLevelManager::curLevelNum),
                                       completedTime);
    } else if (log) {
        log->PassLevelLog(std::to_string(LevelManager::curLevelNum), completedTime);
    }

    // Which passes may offer an advert is read before the unlock moves the classic counter on;
    // whether one is due, after it.
    const bool may_offer =
        mode != GameMode::Classic || classic_pass_offers_advert(LevelManager::curLevelNum, noAds);
    GamePassCallback();
    engine()->timers().after(
        kClearTimeDelay, [this] { completed_time = 0; }, this);
    // The classic level number decides in challenge and Christmas modes too, not the number within
    // their own set.
    if (may_offer && advert_due(LevelManager::curLevelNum))
        if (AdManager* ads = AdManager::Get(engine())) ads->ShowInter();
}

void UIManager::GamePassCallback() {
    set_shown(mask, false);
    set_shown(fullScreen, false);
    set_shown(hintPanel, false);
    set_shown(gameMenuPnl, false);
    set_shown(gamePlayPnl, false);
    set_shown(backButton, false);
    set_shown(gamePassPanel, true);

    const GameMode mode = GameManager::gameMode;
    // Read before the unlock moves the counter on. NEXT would only play the last level again.
    const bool list_done = passed_last_of_list(mode);
    set_shown(nextButton, !list_done);
    set_shown(listDoneText, list_done && mode != GameMode::Christmas);
    set_shown(christmasDoneText, list_done && mode == GameMode::Christmas);
    if (const int set = challenge_set(mode)) {
        if (ChaLevelManager* cm = ChaLevelManager::instance.get()) cm->UnlockNextCha(set);
    } else if (mode == GameMode::Christmas) {
        if (ChristmasLevelManager* xm = ChristmasLevelManager::instance.get())
            xm->UnlockNextLevel();
    } else if (LevelManager* lm = LevelManager::instance.get()) {
        lm->UnlockNextLevel();
    }
}

// Runs for the Next button and also at the end of a skip, so bonusCount counts both.
void UIManager::EnterNextLevel() {
    ClickFeedback();
    Log::info("======================d1");
    ++bonusCount;
    Log::info("======================d2");
    StartNewLevel();
}

// The play controls are shown before the level is made, because InstantiateLevel may hide some of
// them again when a challenge set is finished.
void UIManager::StartNewLevel() {
    GameManager::gameState = GameState::Play;
    set_shown(gameMenuPnl, false);
    set_shown(gamePassPanel, false);
    set_shown(gamePlayPnl, true);
    set_shown(keyButton, true);
    set_shown(backButton, true);
    set_shown(play_SkinButton, true);
    set_shown(skipButton, true);
    set_shown(hintButton, true);
    set_shown(play_GetKeyBtn, true);
    InstantiateLevel();
}

// Time adds up frame by frame only while timerOn is set, so clearing the flag pauses the count
// without losing it. The back key is polled either way.
void UIManager::update(float dt) {
    if (timerOn) completed_time += dt;
    if (engine()->input().key_down(kBackKey)) OnBackKey();
}

}  // namespace wz::game
