// A button of the Christmas panel: shows whether its level is open (the hat too) and plays it.
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class Button;
class Image;
}  // namespace wz

namespace wz::game {

// The buttons are named by their place in the Christmas list, "Christmas (3)" for the third
// level (layout 183). The open look and the tap both compare that place with the saved best
// Christmas level, so a button that looks open plays and a locked one ignores the tap.
class ChristmasLevelSelect : public ComponentOf<ChristmasLevelSelect> {
public:
    // Open from the start whatever the saved progress (the first button).
    bool isUnlocked = false;
    Sprite unlockSprite;
    Ref<GameObject> levelPanel;
    Ref<Image> levelImage;
    Ref<Button> levelButton;
    int levelIndex = 0;
    Ref<Image> hatImage;
    Sprite unlockedHat;

    void UpdateLevelsData();
    void OnClick();
    // The place from the name; a name without one keeps the last value.
    void GetLevelIndex();
    bool IsOpen() const;

protected:
    void awake() override;
    void on_enable() override;
    void start() override;

private:
    void ShowOpen();
};

void register_christmas_level_select_type(TypeRegistry& registry);

}  // namespace wz::game
