// UIManager's challenge screens: the overview, unlocking a set, the set panels and achievements.
#include <array>
#include <string>

#include "core/game_manager.h"
#include "core/tag_ids.h"
#include "meta/meta_feedback.h"
#include "platform/anim/tween_animation.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// Used when no best level is saved; the overview then shows 0, as its labels print one less.
constexpr int kBestDefault = 1;
// Set n opens by itself once the best classic level is above 20 + 10n: 30 for set 1 ... 70.
constexpr int kFreeUnlockBase = 20;
constexpr int kFreeUnlockStep = 10;

int free_unlock_threshold(int set) {
    return kFreeUnlockBase + kFreeUnlockStep * set;
}

// The member of a five-strong family of fields for set n (1-5).
template <class T>
T& of_set(const std::array<T*, kChallengeSets>& family, int set) {
    // Does no range check, so the set must have passed valid_set or come from a loop over 1 to
    // kChallengeSets. Set 1 is index 0, and the result is the member itself, not a copy.
    return *family[size_t(set - 1)];
}

// Keeps numbers such as 0 or 6 from indexing outside the five-entry families.
bool valid_set(int set) {
    return set >= 1 && set <= kChallengeSets;
}

}  // namespace

// Opens the overview from the menu or from play, then refreshes the best-level labels and opens
// any set the player has newly earned.
void UIManager::ShowChaPanel() {
    GameManager::gameState = GameState::Cha;
    ClickFeedback();
    HideSettings();
    display(keyButton);
    display(backButton);
    hide(gameMenuPnl);
    hide(gamePlayPnl);
    hide(chaClaimPanel);
    display(chaPanel);

    // The labels print one less than the saved value: a saved 31 shows as 30.
    const int best = prefs().get_int(TagIDs::bestLevelNum, kBestDefault);
    for (Text* label : {chaBestLevel1.get(), chaBestLevel2.get(), chaBestLevel3.get(),
                        chaBestLevel4.get(), chaBestLevel5.get()})
        if (label) label->text = std::to_string(best - 1);

    // Thresholds rise with the set number, so the first one not passed ends the loop. A best of 45
    // passes 30 and 40 and stops at 50, opening sets 1 and 2; a best of exactly 30 opens none.
    for (int set = 1; set <= kChallengeSets; ++set) {
        if (best <= free_unlock_threshold(set)) break;
        // The saved flag keeps a set already opened from going through the unlocking again.
        if (prefs().get_int(TagIDs::chaLevelUnlocked(set), 0) == 0) OnChaVideoCallback(set);
    }
}

void UIManager::HideChaPanel() {
    GameManager::gameState = GameState::Menu;
    ClickFeedback();
    hide(keyButton);
    hide(backButton);
    hide(chaPanel);
    display(gameMenuPnl);
}

void UIManager::OnChaVideoButtonClick(int set) {
    if (!valid_set(set)) return;
    // The video finishes later, when this object may be gone. The callback therefore holds a Ref
    // and tests it instead of capturing the raw pointer.
    Ref<UIManager> self = this;
    ShowRewardedVideo(
        *engine(),
        [self, set] {
            if (UIManager* ui = self.get()) ui->OnChaVideoCallback(set);
        });
}

// Both ways of opening a set end here, the rewarded video and the best-level threshold. The flag
// is saved even when the scene lacks some of the widgets, and a second run just sets the same
// values again.
void UIManager::OnChaVideoCallback(int set) {
    if (!valid_set(set)) return;
    const std::array<Ref<Button>*, kChallengeSets> buttons = {
        &chaLevelButton1, &chaLevelButton2, &chaLevelButton3, &chaLevelButton4, &chaLevelButton5};
    const std::array<Ref<GameObject>*, kChallengeSets> locks = {&chaLock1, &chaLock2, &chaLock3,
                                                               &chaLock4, &chaLock5};
    const std::array<Ref<GameObject>*, kChallengeSets> unlocks = {
        &chaUnLock1, &chaUnLock2, &chaUnLock3, &chaUnLock4, &chaUnLock5};
    if (Button* b = of_set(buttons, set).get()) b->set_interactable(true);
    hide(of_set(locks, set));
    display(of_set(unlocks, set));
    // Set 1 is the only one with an animation to start.
    if (set == 1)
        if (TweenAnimation* zz = zzAnim1.get()) zz->set_enabled(true);
    prefs().set_int(TagIDs::chaLevelUnlocked(set), 1);
}

// An invalid number returns before the state or any panel changes, so the current screen stays
// intact.
void UIManager::ShowChaLevelPanel(int set) {
    if (!valid_set(set)) return;
    const std::array<Ref<GameObject>*, kChallengeSets> panels = {
        &chaLevelPanel1, &chaLevelPanel2, &chaLevelPanel3, &chaLevelPanel4, &chaLevelPanel5};
    const std::array<Ref<Image>*, kChallengeSets> trophies = {&chaAchImg1, &chaAchImg2, &chaAchImg3,
                                                             &chaAchImg4, &chaAchImg5};
    const std::array<Sprite*, kChallengeSets> claimed = {&achClaimedSprite1, &achClaimedSprite2,
                                                         &achClaimedSprite3, &achClaimedSprite4,
                                                         &achClaimedSprite5};
    GameManager::gameState = challenge_level_state(set);
    ClickFeedback();
    hide(chaPanel);
    hide(gamePlayPnl);
    display(of_set(panels, set));
    hide(keyButton);
    // Reached from the end-of-set panel too, which put the back button away.
    display(backButton);
    // The claim is read at each showing, so a trophy claimed since the last visit changes its
    // sprite here; otherwise the sprite is left as it is.
    if (prefs().get_int(TagIDs::achClaimed(set), 0) == 1)
        if (Image* trophy = of_set(trophies, set).get()) trophy->sprite = of_set(claimed, set);
}

// Shows chaPanel directly instead of calling ShowChaPanel, so the best-level labels and the
// threshold unlocks are not refreshed on the way back. The back button stays visible because the
// overview uses it too.
void UIManager::HideChaLevelPanel(int set) {
    if (!valid_set(set)) return;
    const std::array<Ref<GameObject>*, kChallengeSets> panels = {
        &chaLevelPanel1, &chaLevelPanel2, &chaLevelPanel3, &chaLevelPanel4, &chaLevelPanel5};
    GameManager::gameState = GameState::Cha;
    ClickFeedback();
    hide(of_set(panels, set));
    display(chaPanel);
    hide(keyButton);
}

void UIManager::ShowAchPanel() {
    GameManager::gameState = GameState::Ach;
    ClickFeedback();
    HideSettings();
    hide(keyButton);
    display(backButton);
    hide(gameMenuPnl);
    display(achPanel);
    // Counted on opening only, after the panel is in place; HideAchPanel adds nothing.
    InterstitialCount();
}

// Leaves the key button alone, since ShowAchPanel has already hidden it.
void UIManager::HideAchPanel() {
    GameManager::gameState = GameState::Menu;
    ClickFeedback();
    hide(backButton);
    hide(achPanel);
    display(gameMenuPnl);
}

}  // namespace wz::game
