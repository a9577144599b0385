// The ten buttons of a challenge set's panel: each shows whether its level is open and plays it.
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class Button;
class Image;
}  // namespace wz

namespace wz::game {

// What the five classes ChaLevelSelect1 ... ChaLevelSelect5 share; each only names its set.
class ChaLevelSelect : public Component {
public:
    Sprite unlockSprite;
    Ref<GameObject> levelPanel;
    Ref<Image> levelImage;
    Ref<Button> levelButton;
    int levelIndex = 0;

    // Gives an open level its open look.
    void UpdateLevelsData();
    // Plays the level if it is open; a locked level ignores the tap.
    void OnClick();
    // The level number from the name, "Cha2 (7)" → 7; a name without one keeps the last value.
    void GetLevelIndex();

    // The challenge set (1-5) of the class.
    virtual int Set() const = 0;

protected:
    void awake() override;
    void on_enable() override;
};

template <int N>
class ChaLevelSelectOf : public ComponentOf<ChaLevelSelectOf<N>, ChaLevelSelect> {
public:
    int Set() const override { return N; }
};

using ChaLevelSelect1 = ChaLevelSelectOf<1>;
using ChaLevelSelect2 = ChaLevelSelectOf<2>;
using ChaLevelSelect3 = ChaLevelSelectOf<3>;
using ChaLevelSelect4 = ChaLevelSelectOf<4>;
using ChaLevelSelect5 = ChaLevelSelectOf<5>;

// The abstract base and the five set classes.
void register_cha_level_select_types(TypeRegistry& registry);

}  // namespace wz::game
