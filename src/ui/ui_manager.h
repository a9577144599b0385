// The UI shell: every screen outside the level layouts, and the calls level scripts make into it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game_hooks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/time/timer_service.h"

namespace wz {
class Button;
class Image;
class Text;
class PrefsStore;
class TweenAnimation;
}  // namespace wz

namespace wz::game {

// What the hint labels show until a hint is bought.
inline constexpr const char* kHiddenHint = "   ？ ？ ？";

// The phone's back key, as the input reports it.
inline constexpr const char* kBackKey = "Escape";

class UIManager : public ComponentOf<UIManager> {
public:
    static inline Ref<UIManager> instance;
    static inline bool noAds = false;
    static inline bool canBack = true;
    static inline int interstitialCount = 0;

    // Main menu.
    Ref<GameObject> gameMenuPnl;
    Ref<Button> playButton, levelButton, settingButton, menu_SkinButton, menu_StoreButton,
        achButton, chaButton;
    // Level select.
    Ref<GameObject> levelPanel;
    Ref<Button> pass_LevelButton;
    // Play screen and top bar.
    Ref<GameObject> gamePlayPnl;
    Ref<Text> levelText;
    Ref<Button> play_GetKeyBtn, skipButton, hintButton, play_SkinButton;
    Ref<Button> keyButton, backButton;
    Ref<Text> keyText;
    // Hint panel.
    Ref<GameObject> hintPanel, haveKeysHintPanel, getKeysHintPanel, noKeysHintPanel;
    Ref<Text> hintText1, hintText2;
    Ref<Button> hintPanelButton_1, hintPanelButton_2;
    Ref<GameObject> skipPanel;
    // Pass panel.
    Ref<GameObject> gamePassPanel, claim_Key;
    Ref<Button> nextButton, getKeyOnPassButton;
    // Shown in NEXT's place when the level passed was the last of its list: every level of it
    // is done, and where more are (the Christmas list has its own).
    Ref<GameObject> listDoneText, christmasDoneText;
    Ref<Text> passedText;
    // Settings.
    Ref<GameObject> settingBoard;
    Ref<Button> vibrateOnButton, vibrateOffButton, soundOnButton, soundOffButton, rateButton;
    bool sound = true;
    bool vibrate = true;
    bool show = false;
    bool isPlay = false;
    // Overlays.
    Ref<GameObject> fullScreen;
    // Full-screen input blocker raised by a success haptic until the pass panel shows.
    Ref<GameObject> mask;
    Ref<GameObject> incentiveVideo_Panel;
    // Skins.
    std::vector<Sprite> backgroundSprites;
    Ref<Image> background;
    Ref<GameObject> skinPanel, redPoint;
    // Store.
    Ref<GameObject> storePanel, noAds_Purchased;
    Ref<Button> noAdsButton;
    // Font keys of the labels some languages need.
    std::string arialFont = "arial";
    std::string notoThaiFont = "thai";
    std::string arReverseFont = "arabic-mirror";
    // Achievements and challenges.
    Ref<GameObject> achPanel, chaPanel, chaClaimPanel;
    Ref<GameObject> chaLevelPanel1, chaLevelPanel2, chaLevelPanel3, chaLevelPanel4, chaLevelPanel5;
    Ref<Button> chaLevelButton1, chaLevelButton2, chaLevelButton3, chaLevelButton4, chaLevelButton5;
    Ref<GameObject> chaLock1, chaLock2, chaLock3, chaLock4, chaLock5;
    Ref<GameObject> chaUnLock1, chaUnLock2, chaUnLock3, chaUnLock4, chaUnLock5;
    // Meta-game: the overview's video buttons and progress labels, the set panels' trophies,
    // the end-of-set panel's way back, and the decorations of the achievement skins.
    Ref<Button> chaVideoButton1, chaVideoButton2, chaVideoButton3, chaVideoButton4,
        chaVideoButton5;
    Ref<TweenAnimation> zzAnim1;
    Ref<Text> chaBestLevel1, chaBestLevel2, chaBestLevel3, chaBestLevel4, chaBestLevel5;
    Ref<Image> chaAchImg1, chaAchImg2, chaAchImg3, chaAchImg4, chaAchImg5;
    Sprite achClaimedSprite1, achClaimedSprite2, achClaimedSprite3, achClaimedSprite4,
        achClaimedSprite5;
    Ref<Button> chaClaimBackButton;
    Ref<GameObject> achSkin1, achSkin2, achSkin3, achSkin4, achSkin5;
    // Per-level state.
    std::string hintMessage1, hintMessage2;
    float completed_time = 0;
    bool timerOn = false;
    int unlockIndex = 1;
    int bonusCount = 0;
    // UI shell: the bonus panel (its gifts, the opened gift and the keys it pays).
    Ref<GameObject> bonusBlock, bonusPanel, bonusOpen, bonusClose;
    Ref<Button> bonusNoBtn, bonusBtn1, bonusBtn2, bonusBtn3, bonusClaimBtn;
    Ref<Text> bonusKeyText;
    int bonusKeyNum = 0;

    // Play and pass flow.
    void StartClassic();
    void StartGame();
    void InstantiateLevel();
    void ResetLevelData(int levelNum);
    void SetHintMessage(int id1, int id2);
    void SetPassedMessage(int id);
    void GamePass();
    void GamePassCallback();
    void EnterNextLevel();
    void StartNewLevel();
    // A haptic of `kind` (HapticKind); kind 4 (success) first raises the input mask.
    void DoVibrate(int kind);

    // Hints and keys.
    void ShowHintPanel();
    void UnlockNextHint();
    void HideHintPanel();
    void ShowGetKeyPanel();
    // Back from the key store to the hint panel, showing what the balance now affords.
    void ReturnFromKeyStore();
    void ShowGetKeysStorePanel();
    // UI shell: keys for videos, skipping, the bonus panel.
    void GetKeyForWatchVideo();
    void OnGetKeyCallback();
    void ShowSkipPanel();
    void OnSkipYes();
    void OnSkipNo();
    void OnSkipCallback();
    void ShowBonusPanel();
    void OnBonusButtonClick();
    void OnBonusCallback();
    void OnBonusCliamClick();
    void OnBonusNoClick();
    // UI shell: the settings board and the rating shortcut.
    void ShowSettings();
    void SwitchSound();
    void SwitchVibrate();
    void ShowRateApp();
    // UI shell: the click sound and light haptic every shell button gives.
    void ClickFeedback();
    // UI shell: the phone's back key, polled every frame.
    void OnBackKey();

    // Navigation.
    void ShowLevelPanel();
    void HideLevelPanel();
    void OnPlayHomeBack();
    void HomeBack();
    void ShowStorePanel();
    void HideStorePanel();
    void OnBackButtonClick();
    void HideSettings();
    void InterstitialCount();
    void SetNoAds();

    // A level clone was just made: whatever the previous level left raised ends with it, so
    // a late success step of a level that is gone cannot hold the new one behind the mask or
    // keep the back button switched off.
    void LevelCloneCreated();

    // Meta-game: the challenge overview, unlocking a set, the set panels, the achievements.
    void ShowChaPanel();
    void HideChaPanel();
    void OnChaVideoButtonClick(int set);
    void OnChaVideoCallback(int set);
    void ShowChaLevelPanel(int set);
    void HideChaLevelPanel(int set);
    void OnChaVideoButton1Click() { OnChaVideoButtonClick(1); }
    void OnChaVideoButton2Click() { OnChaVideoButtonClick(2); }
    void OnChaVideoButton3Click() { OnChaVideoButtonClick(3); }
    void OnChaVideoButton4Click() { OnChaVideoButtonClick(4); }
    void OnChaVideoButton5Click() { OnChaVideoButtonClick(5); }
    void OnChaVideo1Callback() { OnChaVideoCallback(1); }
    void OnChaVideo2Callback() { OnChaVideoCallback(2); }
    void OnChaVideo3Callback() { OnChaVideoCallback(3); }
    void OnChaVideo4Callback() { OnChaVideoCallback(4); }
    void OnChaVideo5Callback() { OnChaVideoCallback(5); }
    void ShowChaLevelPanel1() { ShowChaLevelPanel(1); }
    void ShowChaLevelPanel2() { ShowChaLevelPanel(2); }
    void ShowChaLevelPanel3() { ShowChaLevelPanel(3); }
    void ShowChaLevelPanel4() { ShowChaLevelPanel(4); }
    void ShowChaLevelPanel5() { ShowChaLevelPanel(5); }
    void HideChaLevelPanel1() { HideChaLevelPanel(1); }
    void HideChaLevelPanel2() { HideChaLevelPanel(2); }
    void HideChaLevelPanel3() { HideChaLevelPanel(3); }
    void HideChaLevelPanel4() { HideChaLevelPanel(4); }
    void HideChaLevelPanel5() { HideChaLevelPanel(5); }
    void ShowAchPanel();
    void HideAchPanel();
    // Meta-game: the Christmas tip and level panels (the layout shows and hides the panels;
    // the tip is known here only so that the back key can close it unread, the level panel so
    // that a Christmas pass panel's level button can open it).
    Ref<GameObject> christmasTipPanel;
    Ref<GameObject> christmasLevelPanel;
    void ShowChristmasTipPanel();
    void HideChristmasTipPanel();
    void ShowChristmasLevelPanel();
    void HideChristmasLevelPanel();
    // Meta-game: the skin panel and the background.
    void ShowSkinPanel();
    void HideSkinPanel();
    void ChangeBackgroundSkin(int skinIndex);

    static void ResetClassState();

protected:
    void awake() override;
    void update(float dt) override;
    void on_destroy() override;

private:
    PrefsStore& prefs() const;
    void WireButtons();
    void LoadSettings();
    void OpenMainMenu();
    void ApplySkin(int skin);
    // UI shell: helpers of the back button, rewards and the bonus panel.
    void CallPanelOperation(const std::string& operation);
    bool CloseRateBox();
    std::function<void()> Guarded(void (UIManager::*handler)());
    void SetKeyButtonTakesTaps(bool takes);
    // Leaves a Christmas level (its pass panel or the level itself) for the Christmas panel
    // over the menu, where the Christmas levels are chosen.
    void OpenChristmasPanelFromPlay();
    TimerHandle bonusNoTimer_;
};

void register_ui_manager_type(TypeRegistry& registry);

}  // namespace wz::game
