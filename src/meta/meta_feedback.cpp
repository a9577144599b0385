// The meta-game's rewarded videos through AdManager, and reward-button looks.
#include "meta/meta_feedback.h"

#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/ad_manager.h"

namespace wz::game {
namespace {

// Hands requests for a rewarded video to AdManager and recolours the images and texts under a
// button to match its state, using tweens of zero length.
constexpr Color kEnabledImage{1, 1, 1, 1};
constexpr Color kDisabledImage{0.5f, 0.5f, 0.5f, 1};
constexpr Color kEnabledText{0, 0, 0, 1};
constexpr Color kDisabledText{0.33f, 0.33f, 0.33f, 1};

}  // namespace

void ShowRewardedVideo(Engine& engine, std::function<void()> on_rewarded) {
    // Without an AdManager the callback is dropped unrun, so no reward is given.
    if (AdManager* ads = AdManager::Get(&engine)) ads->ShowReward(std::move(on_rewarded));
}

// Only colours change here; whether the button takes clicks is set by the caller.
void SetRewardButtonLook(Engine& engine, GameObject& button, bool interactable) {
    TweenManager& tweens = engine.tweens();
    for (Image* image : button.get_components_in_children<Image>(true))
        tweens.color(image, interactable ? kEnabledImage : kDisabledImage, 0);
    for (Text* text : button.get_components_in_children<Text>(true))
        tweens.color(text, interactable ? kEnabledText : kDisabledText, 0);
}

}  // namespace wz::game
