// OnChaClaimButton: open only on a finished set whose skin is not yet claimed.
#include "meta/on_cha_claim_button.h"

#include <array>
#include <string>

#include "core/game_state.h"
#include "core/tag_ids.h"
#include "flow/cha_level_manager.h"
#include "meta/meta_feedback.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// Works the claim button for whichever of the five challenge set panels is open. The set is not
// stored: on_enable() and the click each ask OpenSet() for it. on_enable() reads the prefs to
// decide whether the button is open, and a click shows the photo, saves the claim, puts the skin
// in use and closes the button. The click listener, added in start(), needs the `claimButton` that
// on_enable() looks up.
constexpr int kBestDefault = 1;
// An absent count stands for the one skin every player has.
constexpr int kUnlockedSkinsDefault = 1;
// Set 1's diagnostic when the set is not finished.
constexpr const char* kUnfinishedLog = "222";

}  // namespace

int OnChaClaimButton::OpenSet() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) return 0;
    const std::array<Ref<GameObject>*, kChallengeSets> panels = {
        &ui->chaLevelPanel1, &ui->chaLevelPanel2, &ui->chaLevelPanel3, &ui->chaLevelPanel4,
        &ui->chaLevelPanel5};
    // A panel counts only if its parents are active too. Should two be open, the lower set wins.
    for (int set = 1; set <= kChallengeSets; ++set)
        if (GameObject* panel = panels[size_t(set - 1)]->get(); panel && panel->active_in_hierarchy())
            return set;
    return 0;
}

void OnChaClaimButton::start() {
    if (Button* b = claimButton.get()) b->on_click.add_listener([this] { OnClaimButtonClick(); }, this);
}

// Sets the button's behaviour and its colours together, so the two cannot disagree.
void OnChaClaimButton::SetClaimable(bool claimable) {
    Button* button = claimButton.get();
    if (!button) return;
    button->set_interactable(claimable);
    SetRewardButtonLook(*engine(), *button->game_object(), claimable);
}

// `set` must be 1 to 5, as it indexes the arrays less one. Both callers return first when
// OpenSet() gives 0.
void OnChaClaimButton::ShowPhoto(int set) {
    const std::array<Ref<GameObject>*, kChallengeSets> locks = {
        &photoLock1, &photoLock2, &photoLock3, &photoLock4, &photoLock5};
    const std::array<Ref<GameObject>*, kChallengeSets> unlocks = {
        &photoUnlock1, &photoUnlock2, &photoUnlock3, &photoUnlock4, &photoUnlock5};
    hide(*locks[size_t(set - 1)]);
    display(*unlocks[size_t(set - 1)]);
}

void OnChaClaimButton::on_enable() {
    claimButton = game_object()->get_component<Button>();
    const int set = OpenSet();
    if (!set) return;
    PrefsStore& prefs = *engine()->services().prefs;
    // A set without a saved value reads as `kBestDefault`.
    if (prefs.get_int(TagIDs::bestCha(set), kBestDefault) == kChallengeFinished) {
        const int claimed = prefs.get_int(TagIDs::achSkinClaimed(set), 0);
        if (set == 1) Log::info(std::to_string(claimed));
        // On a claimed set the photo is switched again at each showing, since the prefs hold the
        // claim and not the state of the photo objects.
        if (claimed == 1) {
            ShowPhoto(set);
            SetClaimable(false);
        } else {
            SetClaimable(true);
        }
    } else {
        if (set == 1) Log::info(kUnfinishedLog);
        SetClaimable(false);
    }
}

void OnChaClaimButton::OnClaimButtonClick() {
    UIManager* ui = UIManager::instance.get();
    const int set = OpenSet();
    if (!ui || !set) return;
    ui->ClickFeedback();
    const std::array<Ref<GameObject>*, kChallengeSets> decorations = {
        &ui->achSkin1, &ui->achSkin2, &ui->achSkin3, &ui->achSkin4, &ui->achSkin5};
    ShowPhoto(set);
    display(*decorations[size_t(set - 1)]);
    PrefsStore& prefs = *engine()->services().prefs;
    // Set 3 gives skin 19 + 3 = 22.
    const int skin = kAchievementSkinBase + set;
    prefs.set_int(TagIDs::skinState(skin), 1);
    ui->ChangeBackgroundSkin(skin);
    prefs.set_int(TagIDs::isUsingSkin, skin);
    prefs.set_int(TagIDs::achSkinClaimed(set), 1);
    // Each run adds one. For a player without a saved count, the first claim stores 1 + 1 = 2.
    prefs.set_int(TagIDs::unlockedSkinNum,
                  prefs.get_int(TagIDs::unlockedSkinNum, kUnlockedSkinsDefault) + 1);
    // Closes the button at once, so that another click does not count the same skin twice; on the
    // next showing on_enable() finds the saved claim and closes it again.
    SetClaimable(false);
}

void register_on_cha_claim_button_type(TypeRegistry& r) {
    r.add<OnChaClaimButton>("OnChaClaimButton")
        .field("photoLock1", &OnChaClaimButton::photoLock1)
        .field("photoLock2", &OnChaClaimButton::photoLock2)
        .field("photoLock3", &OnChaClaimButton::photoLock3)
        .field("photoLock4", &OnChaClaimButton::photoLock4)
        .field("photoLock5", &OnChaClaimButton::photoLock5)
        .field("photoUnlock1", &OnChaClaimButton::photoUnlock1)
        .field("photoUnlock2", &OnChaClaimButton::photoUnlock2)
        .field("photoUnlock3", &OnChaClaimButton::photoUnlock3)
        .field("photoUnlock4", &OnChaClaimButton::photoUnlock4)
        .field("photoUnlock5", &OnChaClaimButton::photoUnlock5)
        .field("claimButton", &OnChaClaimButton::claimButton)
        .handler("OnClaimButtonClick", &OnChaClaimButton::OnClaimButtonClick);
}

}  // namespace wz::game
