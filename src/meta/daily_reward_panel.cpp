// DailyRewardPanel: opened by the manager when a day waits; it closes itself after collecting.
#include "meta/daily_reward_panel.h"

#include "meta/daily_manager.h"
#include "meta/daily_sign_ui.h"
#include "platform/engine.h"
#include "platform/ui/button.h"

namespace wz::game {

// Shows the state of the sign-in days and turns a press of the button into a collection. Show
// takes the manager, whose dailyClasses must already be up to date, and paints the views from it;
// a press runs SignIn, repaints and hides the panel after a delay. Both awake and Show call
// CollectViews, and collected_ keeps the second call from adding the click listener again.
void DailyRewardPanel::CollectViews() {
    if (collected_) return;
    collected_ = true;
    dailyuis.clear();
    for (DailySignUI* view : game_object()->get_components_in_children<DailySignUI>(true))
        dailyuis.push_back(view);
    if (Button* button = signInBtn.get())
        button->on_click.add_listener([this] { OnSignInBtnClick(); }, this);
}

// The panel may wait hidden in the layout and be shown before it ever woke.
void DailyRewardPanel::awake() {
    CollectViews();
}

void DailyRewardPanel::Show(DailyManager* manager) {
    CollectViews();
    dailyManager = manager;
    game_object()->set_active(true);
    if (Button* button = signInBtn.get()) button->set_interactable(manager && manager->canSignIn());
    UpdateInfo();
}

void DailyRewardPanel::UpdateInfo() {
    DailyManager* manager = dailyManager.get();
    if (!manager) return;
    // Views and days pair by position, and the shorter list ends the loop. The reward event goes
    // by each view's own index field instead, so the order of the views has to match those
    // indexes.
    for (size_t i = 0; i < dailyuis.size() && i < manager->dailyClasses.size(); ++i)
        if (DailySignUI* view = dailyuis[i].get()) view->UpdateInfo(manager->dailyClasses[i]);
}

void DailyRewardPanel::OnSignInBtnClick() {
    DailyManager* manager = dailyManager.get();
    if (!manager) return;
    manager->SignIn();
    // SignIn has rebuilt dailyClasses by now, so the collected day is painted as Got.
    UpdateInfo();
    if (Button* button = signInBtn.get()) button->set_interactable(manager->canSignIn());
    // The button has its new state before the wait begins, and the views stay visible until Hide
    // runs.
    engine()->timers().after(kDailyPanelCloseDelay, [this] { Hide(); }, this);
}

void DailyRewardPanel::Hide() {
    game_object()->set_active(false);
}

// Reaches the panel through DailyManager, so without a manager none counts as open. The result
// tells the caller whether a panel was closed.
bool DailyRewardPanel::CloseOpenPanel() {
    const DailyManager* manager = DailyManager::instance.get();
    DailyRewardPanel* panel = manager ? manager->dailyPanel.get() : nullptr;
    if (!panel || !panel->game_object()->active_in_hierarchy()) return false;
    panel->Hide();
    return true;
}

void register_daily_reward_panel_type(TypeRegistry& r) {
    r.add<DailyRewardPanel>("DailyRewardPanel")
        .field("signInBtn", &DailyRewardPanel::signInBtn)
        .handler("OnSignInBtnClick", &DailyRewardPanel::OnSignInBtnClick)
        .handler("Hide", &DailyRewardPanel::Hide);
}

}  // namespace wz::game
