// DailySignUI: listens on the event bus for the collection, so the panel needs no list of payers.
#include "meta/daily_sign_ui.h"

#include <string>

#include "core/event_center.h"
#include "core/game_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/show_hide.h"

namespace wz::game {

// Draws one day of the sign-in calendar and hands out its reward. Two paths lead here:
// DailyRewardPanel calls UpdateInfo to paint a state, and DailyManager::SignIn broadcasts
// SignRewardAnim, which the view listens to from awake to on_destroy. The view whose index equals
// the manager's todayindex answers the broadcast, and the others ignore it.
void DailySignUI::awake() {
    EventCenter::AddListener(EventCenterType::SignRewardAnim,
                             CallBack<int>::of(this, &DailySignUI::SignRewardAnim));
    listening_ = true;
}

void DailySignUI::on_destroy() {
    // A bus emptied by a new boot has nothing left to remove.
    if (!listening_ || !EventCenter::HasEntry(EventCenterType::SignRewardAnim)) return;
    // Names the same object and method as the registration in awake.
    EventCenter::RemoveListener(EventCenterType::SignRewardAnim,
                                CallBack<int>::of(this, &DailySignUI::SignRewardAnim));
    listening_ = false;
}

void DailySignUI::SignRewardAnim(int) {
    DailyManager* manager = dailyManager.get();
    // A view with no manager set in its field falls back to the shared instance.
    if (!manager) manager = DailyManager::instance.get();
    // The event's own value plays no part in the choice. SignIn broadcasts before it recomputes
    // todayindex, so this is still the day just collected: on the third day, the view with index 2
    // goes on.
    if (!manager || manager->todayindex != index) return;
    display(animObj);
    // The reward is handed over here and not in the manager, so two views sharing an index would
    // both pay.
    if (GameManager* gm = GameManager::instance.get()) gm->UpdateKeys(reward);
}

void DailySignUI::UpdateInfo(const DailyClass& day) {
    daily = day;
    // The labels use reward, the field that SignRewardAnim pays from, and not day.Reward, so the
    // amount shown is the amount paid.
    const std::string amount = std::to_string(reward);
    if (Text* label = coinValueText.get()) label->text = amount;
    if (Text* label = animValueText.get()) label->text = amount;
    Image* back = backImg.get();
    // Without a background image the labels above are still updated.
    if (!back) return;
    switch (day.state) {
        case DailyRewradState::Lock:
            back->sprite = lockSprite;
            break;
        case DailyRewradState::Got:
            back->sprite = gotSprite;
            break;
        case DailyRewradState::ToGet:
            back->sprite = togetSprite;
            break;
    }
}

void register_daily_sign_ui_type(TypeRegistry& r) {
    r.add<DailySignUI>("DailySignUI")
        .field("index", &DailySignUI::index)
        .field("reward", &DailySignUI::reward)
        .field("dailyManager", &DailySignUI::dailyManager)
        .field("backImg", &DailySignUI::backImg)
        .field("lockSprite", &DailySignUI::lockSprite)
        .field("gotSprite", &DailySignUI::gotSprite)
        .field("togetSprite", &DailySignUI::togetSprite)
        .field("coinValueText", &DailySignUI::coinValueText)
        .field("animValueText", &DailySignUI::animValueText)
        .field("animObj", &DailySignUI::animObj)
        .handler("SignRewardAnim", &DailySignUI::SignRewardAnim);
}

}  // namespace wz::game
