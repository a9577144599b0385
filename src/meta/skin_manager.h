// The skin panel's controller: the button under the centred skin, unlocking by videos, selecting.
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/time/timer_service.h"

namespace wz {
class Button;
class Text;
}  // namespace wz

namespace wz::game {

class EnhanceScrollView;
class SkinItem;

class SkinManager : public ComponentOf<SkinManager> {
public:
    static inline Ref<SkinManager> instance;
    // The skin in use, as "isUsingSkin" holds it.
    static inline int isUsingIndex = 1;

    Ref<Button> unlockButton, selectButton;
    Ref<Button> achLockButton1, achLockButton2, achLockButton3, achLockButton4, achLockButton5;
    Ref<Text> isUsingText, videoNumText;
    Ref<EnhanceScrollView> enhanceScrollView;
    int skinIndex = 0;
    int skinStateNum = 0;
    int unlockedSkinNum = 1;
    TimerHandle timer;

    // Shows the one button that fits the centred skin's state.
    void ShowSkinButton();
    void HideSkinButton();
    void OnUnlockButtonClick();
    void OnSelectButtonClick();
    // One video watched for the centred skin; the last one unlocks and selects it.
    void SkinRewardVideoCallback();

    // The centred item: the one drawn last among the carousel's items.
    SkinItem* CenteredItem() const;

    static void ResetClassState();

protected:
    void awake() override;
    void start() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
};

void register_skin_manager_type(TypeRegistry& registry);

}  // namespace wz::game
