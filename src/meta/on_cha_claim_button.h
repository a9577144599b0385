// The skin-reward button of the set panels: a finished set's background skin, claimed once.
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class Button;
}

namespace wz::game {

// Achievement skin n + 19 belongs to challenge set n (20 for set 1 ... 24 for set 5).
inline constexpr int kAchievementSkinBase = 19;

class OnChaClaimButton : public ComponentOf<OnChaClaimButton> {
public:
    Ref<GameObject> photoLock1, photoLock2, photoLock3, photoLock4, photoLock5;
    Ref<GameObject> photoUnlock1, photoUnlock2, photoUnlock3, photoUnlock4, photoUnlock5;
    Ref<Button> claimButton;

    // Claims the open set's skin: it is unlocked, put in use at once and counted.
    void OnClaimButtonClick();

    // The first set (1-5) whose panel is open, or 0.
    static int OpenSet();

protected:
    void start() override;
    void on_enable() override;

private:
    void ShowPhoto(int set);
    void SetClaimable(bool claimable);
};

void register_on_cha_claim_button_type(TypeRegistry& registry);

}  // namespace wz::game
