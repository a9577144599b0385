// One skin of the carousel: its number, how it starts, and how many videos it still needs.
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz::game {

// Saved skin states ("skinState" + number): what the button under a centred skin offers.
inline constexpr int kSkinLocked = 0;    // unlocked by watching videos
inline constexpr int kSkinUnlocked = 1;  // can be selected
inline constexpr int kSkinOfSet1 = 2;    // 2 ... 6: earned by finishing challenge set 1 ... 5
inline constexpr int kSkinOfSet5 = 6;

class SkinItem : public ComponentOf<SkinItem> {
public:
    // From the name: "Skin (7)" is skin 7.
    int skinIndex = 0;
    int skinStateNum = kSkinLocked;
    int lockedVideoNum = 1;
    // Videos watched for this skin in this run, for the analytics hook only.
    int unlockedVideoNum = 0;

protected:
    void awake() override;
};

void register_skin_item_type(TypeRegistry& registry);

}  // namespace wz::game
