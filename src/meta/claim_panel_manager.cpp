// ClaimPanelManager: shown instead of an eleventh level once all ten of a set are passed.
#include "meta/claim_panel_manager.h"

#include <array>

#include "core/game_manager.h"
#include "core/tag_ids.h"
#include "meta/meta_feedback.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {

// Shows the trophy and caption of the challenge set being played and lets it be claimed once.
// on_enable and both click handlers ask challenge_set for the set behind GameManager::gameMode,
// where 0 means none. A claim is stored under a key for its set, so a later opening finds the
// button already off. Sets count from 1 and the arrays here from 0, so AchText takes 1 to
// kChallengeSets and must not be given 0.
Ref<GameObject>& ClaimPanelManager::AchText(int set) {
    std::array<Ref<GameObject>*, kChallengeSets> texts = {&achText1, &achText2, &achText3,
                                                          &achText4, &achText5};
    return *texts[size_t(set - 1)];
}

void ClaimPanelManager::start() {
    if (Button* b = claimButton.get()) b->on_click.add_listener([this] { OnClaimButtonClick(); }, this);
    if (Button* b = homeButton.get()) b->on_click.add_listener([this] { OnHomeButtonClick(); }, this);
}

// Changes whether the button answers and how it looks in one place, so the two cannot disagree.
void ClaimPanelManager::SetClaimable(bool claimable) {
    Button* button = claimButton.get();
    if (!button) return;
    button->set_interactable(claimable);
    SetRewardButtonLook(*engine(), *button->game_object(), claimable);
}

void ClaimPanelManager::on_enable() {
    const int set = challenge_set(GameManager::gameMode);
    // Outside a challenge set there is no stored claim to look up: the button is on, and cup and
    // captions stay as they are.
    if (!set) {
        SetClaimable(true);
        return;
    }
    const std::array<Sprite*, kChallengeSets> cups = {&cupSprite1, &cupSprite2, &cupSprite3,
                                                      &cupSprite4, &cupSprite5};
    // Set 3 takes cups[2], which is cupSprite3.
    if (Image* image = cup.get()) image->sprite = *cups[size_t(set - 1)];
    display(AchText(set));
    // A missing entry reads as 0, so a set not yet claimed can be claimed; a stored 1 turns the
    // button off.
    SetClaimable(engine()->services().prefs->get_int(TagIDs::achClaimed(set), 0) != 1);
}

void ClaimPanelManager::on_disable() {
    // Hiding the captions of all sets keeps this independent of gameMode, which may no longer name
    // the set that on_enable showed.
    for (int set = 1; set <= kChallengeSets; ++set) hide(AchText(set));
}

void ClaimPanelManager::OnClaimButtonClick() {
    if (UIManager* ui = UIManager::instance.get()) ui->ClickFeedback();
    // Only a real set is recorded; the button goes off in either case.
    if (const int set = challenge_set(GameManager::gameMode))
        engine()->services().prefs->set_int(TagIDs::achClaimed(set), 1);
    SetClaimable(false);
}

void ClaimPanelManager::OnHomeButtonClick() {
    UIManager* ui = UIManager::instance.get();
    // Leaving before anything is hidden keeps the panel up when there is no UIManager to open the
    // next one.
    if (!ui) return;
    ui->ClickFeedback();
    game_object()->set_active(false);
    hide(ui->gamePlayPnl);
    // With no set behind the mode, the panels close and no level panel opens.
    if (const int set = challenge_set(GameManager::gameMode)) ui->ShowChaLevelPanel(set);
}

void register_claim_panel_manager_type(TypeRegistry& r) {
    r.add<ClaimPanelManager>("ClaimPanelManager")
        .field("claimButton", &ClaimPanelManager::claimButton)
        .field("homeButton", &ClaimPanelManager::homeButton)
        .field("achText1", &ClaimPanelManager::achText1)
        .field("achText2", &ClaimPanelManager::achText2)
        .field("achText3", &ClaimPanelManager::achText3)
        .field("achText4", &ClaimPanelManager::achText4)
        .field("achText5", &ClaimPanelManager::achText5)
        .field("cup", &ClaimPanelManager::cup)
        .field("cupSprite1", &ClaimPanelManager::cupSprite1)
        .field("cupSprite2", &ClaimPanelManager::cupSprite2)
        .field("cupSprite3", &ClaimPanelManager::cupSprite3)
        .field("cupSprite4", &ClaimPanelManager::cupSprite4)
        .field("cupSprite5", &ClaimPanelManager::cupSprite5)
        .handler("OnClaimButtonClick", &ClaimPanelManager::OnClaimButtonClick)
        .handler("OnHomeButtonClick", &ClaimPanelManager::OnHomeButtonClick);
}

}  // namespace wz::game
