// What the meta-game's screens share: the rewarded videos they ask for, and the enabled and
// disabled looks of their reward buttons.
#pragma once

#include <functional>

namespace wz {
class Engine;
class GameObject;
}  // namespace wz

namespace wz::game {

// Asks the ad wrapper for a rewarded video; `on_rewarded` runs only for a video watched to its
// end. Callers guard it with a handle, since the video closes seconds later.
void ShowRewardedVideo(Engine& engine, std::function<void()> on_rewarded);

// A reward button's look, set at once: every image under it white and its labels black, or
// every image grey and its labels dark grey.
void SetRewardButtonLook(Engine& engine, GameObject& button, bool interactable);

}  // namespace wz::game
