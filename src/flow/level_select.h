// A button of the classic level grid: shows whether its level is open and plays it when tapped.
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class Button;
class Image;
}  // namespace wz

namespace wz::game {

class LevelSelect : public ComponentOf<LevelSelect> {
public:
    Sprite unlockSprite;
    // The panel that closes when a level is chosen.
    Ref<GameObject> levelPanel;
    Ref<Image> levelImage;
    Ref<Button> levelButton;
    int levelIndex = 0;
    Vec2 originPos;

    // Gives an open level its open look (and notes that it was shown open).
    void UpdateLevelsData();
    // Plays the level if it is open; a locked level ignores the tap.
    void OnClick();
    // The level number from the button's name, "Level (12)" → 12; 1 for a name without one.
    void GetLevelIndex();

protected:
    void awake() override;
    void on_enable() override;
};

void register_level_select_type(TypeRegistry& registry);

}  // namespace wz::game
