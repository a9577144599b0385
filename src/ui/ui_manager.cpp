// UIManager's start-up (buttons, saved settings, the first screen) and its navigation.
#include "ui/ui_manager.h"

#include "core/game_manager.h"
#include "core/quick_test.h"
#include "core/tag_ids.h"
#include "meta/audio_manager.h"
#include "meta/vibrator_manager.h"
#include "platform/anim/tween_animation.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/show_hide.h"

namespace wz::game {
namespace {

// These four stand in for settings that have not been saved yet, so a first start has sound and
// vibration on.
constexpr int kSoundDefault = 1;
constexpr int kVibrateDefault = 1;
// Skin 1 is applied until a choice has been saved.
constexpr int kSkinDefault = 1;
// With nothing saved, one skin counts as unlocked. LoadSettings compares this number with the
// number of backgrounds.
constexpr int kUnlockedSkinsDefault = 1;

}  // namespace

// Neither the engine nor its prefs service is checked for null, so both must be there before the
// first setting is read, which happens in awake.
PrefsStore& UIManager::prefs() const {
    return *engine()->services().prefs;
}

// The first manager to wake becomes the shared instance and a later one does not replace it,
// though it still wires its own buttons and loads the settings. canBack is not set here;
// ResetClassState and LevelCloneCreated put it back to true.
void UIManager::awake() {
    if (!instance) instance = this;
    WireButtons();
    LoadSettings();
    OpenMainMenu();
    interstitialCount = 0;
}

// Only the manager that holds the shared instance clears it, so destroying a second one does not
// take the live one away from the code that looks it up.
void UIManager::on_destroy() {
    if (instance.get() == this) instance.reset();
}

// Puts back the values that are read without regard to which scene is loaded. noAds falls to false
// only until the next awake, where LoadSettings reads the saved purchase again.
void UIManager::ResetClassState() {
    instance.reset();
    noAds = false;
    canBack = true;
    interstitialCount = 0;
}

// Ties each button to a handler that takes no arguments. Several buttons may share a handler,
// which then has to tell from the game's state, not from the button, what to do.
void UIManager::WireButtons() {
    // An empty button field is skipped, so a scene without that button still starts. The listener
    // calls through a plain this pointer and names this as its owner as well.
    auto wire = [this](const Ref<Button>& button, void (UIManager::*handler)()) {
        if (Button* b = button.get())
            b->on_click.add_listener([this, handler] { (this->*handler)(); }, this);
    };
    wire(playButton, &UIManager::StartClassic);
    // This button and pass_LevelButton share one handler; it tells the menu from the pass screen
    // by gameState.
    wire(levelButton, &UIManager::ShowLevelPanel);
    wire(backButton, &UIManager::OnBackButtonClick);
    wire(nextButton, &UIManager::EnterNextLevel);
    wire(pass_LevelButton, &UIManager::ShowLevelPanel);
    wire(menu_StoreButton, &UIManager::ShowStorePanel);
    wire(hintButton, &UIManager::ShowHintPanel);
    // Both hint buttons unlock the next hint in order, whichever of the two is pressed.
    wire(hintPanelButton_1, &UIManager::UnlockNextHint);
    wire(hintPanelButton_2, &UIManager::UnlockNextHint);
    // The two key buttons lead to different places: keyButton to the handler for the key store,
    // play_GetKeyBtn to the key panel.
    wire(keyButton, &UIManager::ShowGetKeysStorePanel);
    wire(play_GetKeyBtn, &UIManager::ShowGetKeyPanel);
    // Meta-game: skins, achievements, the challenge overview and its five entries.
    wire(menu_SkinButton, &UIManager::ShowSkinPanel);
    // The same panel opens from the menu and from play, so its handler cannot take either screen
    // for granted.
    wire(play_SkinButton, &UIManager::ShowSkinPanel);
    wire(achButton, &UIManager::ShowAchPanel);
    wire(chaButton, &UIManager::ShowChaPanel);
    // The way back from a finished set's claim panel is the challenge overview, the same handler
    // as its entry on the menu.
    wire(chaClaimBackButton, &UIManager::ShowChaPanel);
    wire(chaVideoButton1, &UIManager::OnChaVideoButton1Click);
    wire(chaVideoButton2, &UIManager::OnChaVideoButton2Click);
    wire(chaVideoButton3, &UIManager::OnChaVideoButton3Click);
    wire(chaVideoButton4, &UIManager::OnChaVideoButton4Click);
    wire(chaVideoButton5, &UIManager::OnChaVideoButton5Click);
    wire(chaLevelButton1, &UIManager::ShowChaLevelPanel1);
    wire(chaLevelButton2, &UIManager::ShowChaLevelPanel2);
    wire(chaLevelButton3, &UIManager::ShowChaLevelPanel3);
    wire(chaLevelButton4, &UIManager::ShowChaLevelPanel4);
    wire(chaLevelButton5, &UIManager::ShowChaLevelPanel5);
    // UI shell: settings, skip, keys for videos and the bonus panel.
    wire(settingButton, &UIManager::ShowSettings);
    // The on and off buttons of a switch share one toggling handler. That works because just one
    // of the pair is shown at a time, and each press swaps them.
    wire(vibrateOnButton, &UIManager::SwitchVibrate);
    wire(vibrateOffButton, &UIManager::SwitchVibrate);
    wire(soundOnButton, &UIManager::SwitchSound);
    wire(soundOffButton, &UIManager::SwitchSound);
    wire(rateButton, &UIManager::ShowRateApp);
    wire(skipButton, &UIManager::ShowSkipPanel);
    wire(getKeyOnPassButton, &UIManager::GetKeyForWatchVideo);
    // The three bonus buttons are equal as far as the wiring goes: the handler is not told which
    // one was pressed.
    wire(bonusBtn1, &UIManager::OnBonusButtonClick);
    wire(bonusBtn2, &UIManager::OnBonusButtonClick);
    wire(bonusBtn3, &UIManager::OnBonusButtonClick);
    wire(bonusClaimBtn, &UIManager::OnBonusCliamClick);
    wire(bonusNoBtn, &UIManager::OnBonusNoClick);
}

// Brings the fields, the buttons and the audio into line with the saved values. Flags are stored
// as integers and any nonzero value counts as on.
void UIManager::LoadSettings() {
    sound = prefs().get_int(TagIDs::sound, kSoundDefault) != 0;
    // If there is no AudioManager at this point, the field and the buttons still take the saved
    // value.
    if (AudioManager* audio = AudioManager::instance.get()) audio->TransformAudio(sound);
    set_shown(soundOnButton, sound);
    set_shown(soundOffButton, !sound);
    // The field drives the two buttons below. DoVibrate does not look at it and passes every
    // request on to VibratorManager.
    vibrate = prefs().get_int(TagIDs::vibrate, kVibrateDefault) != 0;
    set_shown(vibrateOnButton, vibrate);
    set_shown(vibrateOffButton, !vibrate);
    ApplySkin(prefs().get_int(TagIDs::isUsingSkin, kSkinDefault));
    // The purchase is kept in a field so that GamePass can test it without reading prefs. The
    // button and the purchased mark are opposites: one of them shows, the other is hidden.
    noAds = prefs().get_int(TagIDs::noAds, 0) != 0;
    set_shown(noAdsButton, !noAds);
    set_shown(noAds_Purchased, noAds);
    // The test is for equality with the number of backgrounds: with 6 sprites a saved 6 hides the
    // red point, while 5 leaves it as the scene has it. Adding a sprite therefore brings the point
    // back for players who had them all.
    if (prefs().get_int(TagIDs::unlockedSkinNum, kUnlockedSkinsDefault) ==
        int(backgroundSprites.size())) {
        Log::info("Unlocked all skins!!!");
        hide(redPoint);
    }
}

void UIManager::ApplySkin(int skin) {
    // Meta-game: the saved skin comes with its decoration, as choosing it does.
    ChangeBackgroundSkin(skin);
}

// Sets which objects are visible at start and which challenge sets can be entered. It does not
// touch gameState, which has to be Menu already for the level button to open its panel.
void UIManager::OpenMainMenu() {
    display(gameMenuPnl);
    hide(gamePlayPnl);
    // Shown once so that their components wake with the scene, then put away.
    display(gamePassPanel);
    hide(gamePassPanel);
    display(levelPanel);
    hide(levelPanel);
    hide(hintPanel);
    hide(skinPanel);
    hide(storePanel);
    hide(achPanel);
    hide(chaPanel);
    hide(keyButton);
    hide(backButton);

    // The three arrays list their objects in set order, so one index reaches the button, lock and
    // unlocked mark of the same set.
    const Ref<Button>* cha_buttons[] = {&chaLevelButton1, &chaLevelButton2, &chaLevelButton3,
                                        &chaLevelButton4, &chaLevelButton5};
    const Ref<GameObject>* locks[] = {&chaLock1, &chaLock2, &chaLock3, &chaLock4, &chaLock5};
    const Ref<GameObject>* unlocks[] = {&chaUnLock1, &chaUnLock2, &chaUnLock3, &chaUnLock4,
                                        &chaUnLock5};
    // Sets run from 1 and the arrays from 0, so set 1 uses index 0 and set 5 index 4. The arrays
    // have five entries each, and kChallengeSets must not go above that unless they grow with it.
    for (int set = 1; set <= kChallengeSets; ++set) {
        // A set with nothing saved counts as locked. The button then stays visible but takes no
        // presses, and the lock is shown in place of the unlocked mark.
        const bool unlocked = prefs().get_int(TagIDs::chaLevelUnlocked(set), 0) != 0;
        if (Button* b = cha_buttons[set - 1]->get()) b->set_interactable(unlocked);
        set_shown(*locks[set - 1], !unlocked);
        set_shown(*unlocks[set - 1], unlocked);
    }
    // Meta-game: set 1's entry comes alive once the set is open.
    if (TweenAnimation* zz = zzAnim1.get())
        zz->set_enabled(prefs().get_int(TagIDs::chaLevelUnlocked(1), 0) != 0);
}

// More than a buzz: success and failure each have a side effect that happens before the haptic is
// asked for, so callers should not skip this call when vibration is off.
void UIManager::DoVibrate(int kind) {
    // The mask shown on success stays up until GamePassCallback or LevelCloneCreated hides it, so
    // a success has to be followed by a pass or a new level.
    if (kind == kHapticSuccess) display(mask);
    // Every wrong answer comes through here, so its buzz does too, vibration on or off.
    if (kind == kHapticFailure)
        if (AudioManager* audio = AudioManager::instance.get()) audio->WrongAnswer();
    // The cast is unchecked, so kind must be the integer value of a HapticKind. Without an engine
    // the haptic is dropped, but the mask and the sound above have already been dealt with.
    if (Engine* e = engine()) VibratorManager::Trigger(*e, static_cast<HapticKind>(kind));
}

// Clears what the level before may have left behind: the mask from a success, a blocked back key
// and a key button that ignores taps. Without this, a level left halfway would hamper the next
// one.
void UIManager::LevelCloneCreated() {
    hide(mask);
    canBack = true;
    // A level that made the key button deaf and was left unsolved gives it back here.
    SetKeyButtonTakesTaps(true);
}

// Closes the board at once, without the closing animation of ShowSettings, for use when the screen
// changes. With the board already closed it does nothing, so callers need not check first.
void UIManager::HideSettings() {
    if (!show) return;
    // Cleared before the board is looked up, so the next ShowSettings opens the board instead of
    // trying to close it.
    show = false;
    GameObject* board = settingBoard.get();
    if (!board) return;
    // An opening still under way would scale the board back up; its completion clears isPlay.
    engine()->tweens().kill_target(board, true);
    // This has to follow the kill: a completed opening leaves the board at scale 1, and setting
    // zero first would be overwritten.
    board->rect().set_local_scale({0, 0, 1});
}

// Only counts and logs; no advert is shown from here. The count starts again from zero in awake.
void UIManager::InterstitialCount() {
    ++interstitialCount;
    Log::info("InterstitialCount: " + std::to_string(interstitialCount));
}

// The field makes the purchase count for the very next pass, and the saved 1 makes it last, since
// LoadSettings reads the same key at the next start. The two objects are swapped here by hand
// because LoadSettings does not run again until then.
void UIManager::SetNoAds() {
    noAds = true;
    prefs().set_int(TagIDs::noAds, 1);
    hide(noAdsButton);
    display(noAds_Purchased);
}

void UIManager::ShowLevelPanel() {
    if (GameManager::gameState == GameState::Menu) {
        GameManager::gameState = GameState::Menu_Level;
        display(levelPanel);
        HideSettings();
        InterstitialCount();
    } else if (GameManager::gameState == GameState::Pass &&
               GameManager::gameMode == GameMode::Christmas) {
        OpenChristmasPanelFromPlay();
        return;
    } else if (GameManager::gameState == GameState::Pass) {
        GameManager::gameState = GameState::Pass_Level;
        if (GameManager::gameMode == GameMode::Classic) display(levelPanel);
    }
    ClickFeedback();
    hide(gameMenuPnl);
    hide(gamePlayPnl);
    hide(gamePassPanel);
    display(backButton);
}

// The Christmas levels are listed on the menu's Christmas panel, which is where a player
// choosing another one goes; closing it leaves them on the menu.
void UIManager::OpenChristmasPanelFromPlay() {
    hide(gamePassPanel);
    hide(gamePlayPnl);
    hide(keyButton);
    hide(backButton);
    display(gameMenuPnl);
    display(christmasLevelPanel);
    ShowChristmasLevelPanel();
}

// Goes back to the screen the list was opened from, as kept in gameState, so the state must not be
// changed by other code while the list is open.
void UIManager::HideLevelPanel() {
    if (GameManager::gameState == GameState::Menu_Level) {
        GameManager::gameState = GameState::Menu;
        display(gameMenuPnl);
        hide(keyButton);
    }
    // At most one of the two branches runs: the first leaves the state at Menu, which cannot match
    // Pass_Level. The key button is hidden on the menu but shown again on the pass screen.
    if (GameManager::gameState == GameState::Pass_Level) {
        GameManager::gameState = GameState::Pass;
        display(gamePassPanel);
        display(keyButton);
    }
    // Neither the menu nor the pass screen has a back button, so it goes away on both routes.
    hide(backButton);
    ClickFeedback();
    QuickTest::ResetNumber();
    hide(levelPanel);
}

// Leaves play for the level list. The state becomes Menu_Level however play was started, so going
// back once more through HideLevelPanel ends on the main menu.
void UIManager::OnPlayHomeBack() {
    // Once GamePass has set the state to Pass, the request is ignored, and the pass panel is not
    // swept away by a late press.
    if (GameManager::gameState == GameState::Pass) return;
    GameManager::gameState = GameState::Menu_Level;
    ClickFeedback();
    hide(gamePlayPnl);
    hide(gamePassPanel);
    hide(gameMenuPnl);
    display(levelPanel);
    hide(keyButton);
    display(backButton);
}

// Goes from the pass panel to the menu. Only the pass panel, the menu and the key button are
// touched; a caller with other panels or the back button showing has to hide them itself.
void UIManager::HomeBack() {
    GameManager::gameState = GameState::Menu;
    hide(gamePassPanel);
    display(gameMenuPnl);
    hide(keyButton);
}

// Only the menu is hidden, so this is meant to be entered from there. The settings board is closed
// too, or it would still count as open on the return. The key button, hidden on the menu, is shown
// while the store is open.
void UIManager::ShowStorePanel() {
    GameManager::gameState = GameState::Store;
    ClickFeedback();
    HideSettings();
    display(keyButton);
    display(backButton);
    hide(gameMenuPnl);
    display(storePanel);
}

// Undoes ShowStorePanel step by step and sets the state to Menu without asking where the store was
// opened from. An object newly shown there has to be hidden here as well.
void UIManager::HideStorePanel() {
    GameManager::gameState = GameState::Menu;
    ClickFeedback();
    hide(keyButton);
    hide(backButton);
    hide(storePanel);
    display(gameMenuPnl);
}

void register_ui_manager_type(TypeRegistry& r) {
    r.add<UIManager>("UIManager")
        .field("gameMenuPnl", &UIManager::gameMenuPnl)
        .field("playButton", &UIManager::playButton)
        .field("levelButton", &UIManager::levelButton)
        .field("settingButton", &UIManager::settingButton)
        .field("menu_SkinButton", &UIManager::menu_SkinButton)
        .field("menu_StoreButton", &UIManager::menu_StoreButton)
        .field("achButton", &UIManager::achButton)
        .field("chaButton", &UIManager::chaButton)
        .field("levelPanel", &UIManager::levelPanel)
        .field("pass_LevelButton", &UIManager::pass_LevelButton)
        .field("gamePlayPnl", &UIManager::gamePlayPnl)
        .field("levelText", &UIManager::levelText)
        .field("play_GetKeyBtn", &UIManager::play_GetKeyBtn)
        .field("skipButton", &UIManager::skipButton)
        .field("hintButton", &UIManager::hintButton)
        .field("play_SkinButton", &UIManager::play_SkinButton)
        .field("keyButton", &UIManager::keyButton)
        .field("keyText", &UIManager::keyText)
        .field("backButton", &UIManager::backButton)
        .field("hintPanel", &UIManager::hintPanel)
        .field("haveKeysHintPanel", &UIManager::haveKeysHintPanel)
        .field("getKeysHintPanel", &UIManager::getKeysHintPanel)
        .field("noKeysHintPanel", &UIManager::noKeysHintPanel)
        .field("hintText1", &UIManager::hintText1)
        .field("hintText2", &UIManager::hintText2)
        .field("hintPanelButton_1", &UIManager::hintPanelButton_1)
        .field("hintPanelButton_2", &UIManager::hintPanelButton_2)
        .field("skipPanel", &UIManager::skipPanel)
        .field("gamePassPanel", &UIManager::gamePassPanel)
        .field("claim_Key", &UIManager::claim_Key)
        .field("nextButton", &UIManager::nextButton)
        .field("listDoneText", &UIManager::listDoneText)
        .field("christmasDoneText", &UIManager::christmasDoneText)
        .field("getKeyOnPassButton", &UIManager::getKeyOnPassButton)
        .field("passedText", &UIManager::passedText)
        .field("settingBoard", &UIManager::settingBoard)
        .field("vibrateOnButton", &UIManager::vibrateOnButton)
        .field("vibrateOffButton", &UIManager::vibrateOffButton)
        .field("soundOnButton", &UIManager::soundOnButton)
        .field("soundOffButton", &UIManager::soundOffButton)
        .field("rateButton", &UIManager::rateButton)
        .field("fullScreen", &UIManager::fullScreen)
        .field("mask", &UIManager::mask)
        .field("incentiveVideo_Panel", &UIManager::incentiveVideo_Panel)
        .field("backgroundSprites", &UIManager::backgroundSprites)
        .field("background", &UIManager::background)
        .field("skinPanel", &UIManager::skinPanel)
        .field("redPoint", &UIManager::redPoint)
        .field("storePanel", &UIManager::storePanel)
        .field("noAdsButton", &UIManager::noAdsButton)
        .field("noAds_Purchased", &UIManager::noAds_Purchased)
        .field("arialFont", &UIManager::arialFont)
        .field("notoThaiFont", &UIManager::notoThaiFont)
        .field("arReverseFont", &UIManager::arReverseFont)
        .field("achPanel", &UIManager::achPanel)
        .field("chaPanel", &UIManager::chaPanel)
        .field("chaClaimPanel", &UIManager::chaClaimPanel)
        .field("christmasTipPanel", &UIManager::christmasTipPanel)
        .field("christmasLevelPanel", &UIManager::christmasLevelPanel)
        .field("chaLevelPanel1", &UIManager::chaLevelPanel1)
        .field("chaLevelPanel2", &UIManager::chaLevelPanel2)
        .field("chaLevelPanel3", &UIManager::chaLevelPanel3)
        .field("chaLevelPanel4", &UIManager::chaLevelPanel4)
        .field("chaLevelPanel5", &UIManager::chaLevelPanel5)
        .field("chaLevelButton1", &UIManager::chaLevelButton1)
        .field("chaLevelButton2", &UIManager::chaLevelButton2)
        .field("chaLevelButton3", &UIManager::chaLevelButton3)
        .field("chaLevelButton4", &UIManager::chaLevelButton4)
        .field("chaLevelButton5", &UIManager::chaLevelButton5)
        .field("chaLock1", &UIManager::chaLock1)
        .field("chaLock2", &UIManager::chaLock2)
        .field("chaLock3", &UIManager::chaLock3)
        .field("chaLock4", &UIManager::chaLock4)
        .field("chaLock5", &UIManager::chaLock5)
        .field("chaUnLock1", &UIManager::chaUnLock1)
        .field("chaUnLock2", &UIManager::chaUnLock2)
        .field("chaUnLock3", &UIManager::chaUnLock3)
        .field("chaUnLock4", &UIManager::chaUnLock4)
        .field("chaUnLock5", &UIManager::chaUnLock5)
        // Meta-game: challenges, achievements, Christmas and skins.
        .field("chaVideoButton1", &UIManager::chaVideoButton1)
        .field("chaVideoButton2", &UIManager::chaVideoButton2)
        .field("chaVideoButton3", &UIManager::chaVideoButton3)
        .field("chaVideoButton4", &UIManager::chaVideoButton4)
        .field("chaVideoButton5", &UIManager::chaVideoButton5)
        .field("zzAnim1", &UIManager::zzAnim1)
        .field("chaBestLevel1", &UIManager::chaBestLevel1)
        .field("chaBestLevel2", &UIManager::chaBestLevel2)
        .field("chaBestLevel3", &UIManager::chaBestLevel3)
        .field("chaBestLevel4", &UIManager::chaBestLevel4)
        .field("chaBestLevel5", &UIManager::chaBestLevel5)
        .field("chaAchImg1", &UIManager::chaAchImg1)
        .field("chaAchImg2", &UIManager::chaAchImg2)
        .field("chaAchImg3", &UIManager::chaAchImg3)
        .field("chaAchImg4", &UIManager::chaAchImg4)
        .field("chaAchImg5", &UIManager::chaAchImg5)
        .field("achClaimedSprite1", &UIManager::achClaimedSprite1)
        .field("achClaimedSprite2", &UIManager::achClaimedSprite2)
        .field("achClaimedSprite3", &UIManager::achClaimedSprite3)
        .field("achClaimedSprite4", &UIManager::achClaimedSprite4)
        .field("achClaimedSprite5", &UIManager::achClaimedSprite5)
        .field("chaClaimBackButton", &UIManager::chaClaimBackButton)
        .field("achSkin1", &UIManager::achSkin1)
        .field("achSkin2", &UIManager::achSkin2)
        .field("achSkin3", &UIManager::achSkin3)
        .field("achSkin4", &UIManager::achSkin4)
        .field("achSkin5", &UIManager::achSkin5)
        .handler("ShowChaPanel", &UIManager::ShowChaPanel)
        .handler("HideChaPanel", &UIManager::HideChaPanel)
        .handler("OnChaVideoButton1Click", &UIManager::OnChaVideoButton1Click)
        .handler("OnChaVideoButton2Click", &UIManager::OnChaVideoButton2Click)
        .handler("OnChaVideoButton3Click", &UIManager::OnChaVideoButton3Click)
        .handler("OnChaVideoButton4Click", &UIManager::OnChaVideoButton4Click)
        .handler("OnChaVideoButton5Click", &UIManager::OnChaVideoButton5Click)
        .handler("OnChaVideo1Callback", &UIManager::OnChaVideo1Callback)
        .handler("OnChaVideo2Callback", &UIManager::OnChaVideo2Callback)
        .handler("OnChaVideo3Callback", &UIManager::OnChaVideo3Callback)
        .handler("OnChaVideo4Callback", &UIManager::OnChaVideo4Callback)
        .handler("OnChaVideo5Callback", &UIManager::OnChaVideo5Callback)
        .handler("ShowChaLevelPanel1", &UIManager::ShowChaLevelPanel1)
        .handler("ShowChaLevelPanel2", &UIManager::ShowChaLevelPanel2)
        .handler("ShowChaLevelPanel3", &UIManager::ShowChaLevelPanel3)
        .handler("ShowChaLevelPanel4", &UIManager::ShowChaLevelPanel4)
        .handler("ShowChaLevelPanel5", &UIManager::ShowChaLevelPanel5)
        .handler("HideChaLevelPanel1", &UIManager::HideChaLevelPanel1)
        .handler("HideChaLevelPanel2", &UIManager::HideChaLevelPanel2)
        .handler("HideChaLevelPanel3", &UIManager::HideChaLevelPanel3)
        .handler("HideChaLevelPanel4", &UIManager::HideChaLevelPanel4)
        .handler("HideChaLevelPanel5", &UIManager::HideChaLevelPanel5)
        .handler("ShowAchPanel", &UIManager::ShowAchPanel)
        .handler("HideAchPanel", &UIManager::HideAchPanel)
        .handler("ShowChristmasTipPanel", &UIManager::ShowChristmasTipPanel)
        .handler("HideChristmasTipPanel", &UIManager::HideChristmasTipPanel)
        .handler("ShowChristmasLevelPanel", &UIManager::ShowChristmasLevelPanel)
        .handler("HideChristmasLevelPanel", &UIManager::HideChristmasLevelPanel)
        .handler("ShowSkinPanel", &UIManager::ShowSkinPanel)
        .handler("HideSkinPanel", &UIManager::HideSkinPanel)
        .handler("ChangeBackgroundSkin", &UIManager::ChangeBackgroundSkin)
        .field("bonusBlock", &UIManager::bonusBlock)
        .field("bonusPanel", &UIManager::bonusPanel)
        .field("bonusOpen", &UIManager::bonusOpen)
        .field("bonusClose", &UIManager::bonusClose)
        .field("bonusNoBtn", &UIManager::bonusNoBtn)
        .field("bonusBtn1", &UIManager::bonusBtn1)
        .field("bonusBtn2", &UIManager::bonusBtn2)
        .field("bonusBtn3", &UIManager::bonusBtn3)
        .field("bonusClaimBtn", &UIManager::bonusClaimBtn)
        .field("bonusKeyText", &UIManager::bonusKeyText)
        .field("sound", &UIManager::sound)
        .field("vibrate", &UIManager::vibrate)
        .handler("StartClassic", &UIManager::StartClassic)
        .handler("StartGame", &UIManager::StartGame)
        .handler("InstantiateLevel", &UIManager::InstantiateLevel)
        .handler("ResetLevelData", &UIManager::ResetLevelData)
        .handler("SetPassedMessage", &UIManager::SetPassedMessage)
        .handler("GamePass", &UIManager::GamePass)
        .handler("GamePassCallback", &UIManager::GamePassCallback)
        .handler("EnterNextLevel", &UIManager::EnterNextLevel)
        .handler("StartNewLevel", &UIManager::StartNewLevel)
        .handler("DoVibrate", &UIManager::DoVibrate)
        .handler("ShowLevelPanel", &UIManager::ShowLevelPanel)
        .handler("HideLevelPanel", &UIManager::HideLevelPanel)
        .handler("OnPlayHomeBack", &UIManager::OnPlayHomeBack)
        .handler("HomeBack", &UIManager::HomeBack)
        .handler("ShowStorePanel", &UIManager::ShowStorePanel)
        .handler("HideStorePanel", &UIManager::HideStorePanel)
        .handler("OnBackButtonClick", &UIManager::OnBackButtonClick)
        .handler("HideSettings", &UIManager::HideSettings)
        .handler("InterstitialCount", &UIManager::InterstitialCount)
        .handler("SetNoAds", &UIManager::SetNoAds)
        .handler("ShowHintPanel", &UIManager::ShowHintPanel)
        .handler("UnlockNextHint", &UIManager::UnlockNextHint)
        .handler("HideHintPanel", &UIManager::HideHintPanel)
        .handler("ShowGetKeyPanel", &UIManager::ShowGetKeyPanel)
        .handler("ShowGetKeysStorePanel", &UIManager::ShowGetKeysStorePanel)
        .handler("GetKeyForWatchVideo", &UIManager::GetKeyForWatchVideo)
        .handler("OnGetKeyCallback", &UIManager::OnGetKeyCallback)
        .handler("ShowSkipPanel", &UIManager::ShowSkipPanel)
        .handler("OnSkipYes", &UIManager::OnSkipYes)
        .handler("OnSkipNo", &UIManager::OnSkipNo)
        .handler("OnSkipCallback", &UIManager::OnSkipCallback)
        .handler("ShowBonusPanel", &UIManager::ShowBonusPanel)
        .handler("OnBonusButtonClick", &UIManager::OnBonusButtonClick)
        .handler("OnBonusCallback", &UIManager::OnBonusCallback)
        .handler("OnBonusCliamClick", &UIManager::OnBonusCliamClick)
        .handler("OnBonusNoClick", &UIManager::OnBonusNoClick)
        .handler("ShowSettings", &UIManager::ShowSettings)
        .handler("SwitchSound", &UIManager::SwitchSound)
        .handler("SwitchVibrate", &UIManager::SwitchVibrate)
        .handler("ShowRateApp", &UIManager::ShowRateApp);
}

}  // namespace wz::game
