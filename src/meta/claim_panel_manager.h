// The end-of-set panel: the set's trophy and caption, and its one-time claim.
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class Button;
class Image;
}  // namespace wz

namespace wz::game {

class ClaimPanelManager : public ComponentOf<ClaimPanelManager> {
public:
    Ref<Button> claimButton, homeButton;
    // One caption per set; only the finished set's shows.
    Ref<GameObject> achText1, achText2, achText3, achText4, achText5;
    Ref<Image> cup;
    Sprite cupSprite1, cupSprite2, cupSprite3, cupSprite4, cupSprite5;

    // Claims the trophy of the set being played, once.
    void OnClaimButtonClick();
    // Back to the finished set's panel.
    void OnHomeButtonClick();

protected:
    void start() override;
    void on_enable() override;
    void on_disable() override;

private:
    Ref<GameObject>& AchText(int set);
    void SetClaimable(bool claimable);
};

void register_claim_panel_manager_type(TypeRegistry& registry);

}  // namespace wz::game
