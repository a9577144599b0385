// UIManager's keys for rewarded videos, and the key button's touch switch.
#include "core/event_center.h"
#include "core/game_manager.h"
#include "meta/audio_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/ad_manager.h"
#include "ui/key_fly.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// How long the "+1 key" picture stays on the pass panel.
constexpr float kClaimKeyShownFor = 1.3f;

}  // namespace

void UIManager::GetKeyForWatchVideo() {
    ClickFeedback();
    AdManager* ads = AdManager::Get(engine());
    if (ads && ads->IsRewardedVideoAvailable())
        ads->ShowReward(Guarded(&UIManager::OnGetKeyCallback));
}

void UIManager::OnGetKeyCallback() {
    // Keys fly from whichever video button is on the screen, before the hint panel goes.
    EventCenter::Broadcast(EventCenterType::KeysFly, std::string(kVideoKeyPack));
    display(claim_Key);
    GameManager::DelayHide(claim_Key.get(), kClaimKeyShownFor);
    if (GameManager* gm = GameManager::instance.get()) gm->UpdateKeys(+1);
    if (AudioManager* audio = AudioManager::instance.get()) audio->KeysEarned();
    hide(hintPanel);
}

void UIManager::SetKeyButtonTakesTaps(bool takes) {
    if (Button* b = keyButton.get())
        if (Image* image = b->game_object()->get_component<Image>()) image->raycast_target = takes;
}

}  // namespace wz::game
