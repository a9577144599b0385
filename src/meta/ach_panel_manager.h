// The achievements panel: five trophy slots that light up once their set's trophy is claimed.
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class Image;
}

namespace wz::game {

class AchPanelManager : public ComponentOf<AchPanelManager> {
public:
    Ref<Image> ach1, ach2, ach3, ach4, ach5;
    Ref<Image> cup1, cup2, cup3, cup4, cup5;
    Sprite unclockedBg;
    Sprite unlockedCup1, unlockedCup2, unlockedCup3, unlockedCup4, unlockedCup5;

protected:
    // Unclaimed trophies keep the locked look the layout gives them.
    void on_enable() override;
};

void register_ach_panel_manager_type(TypeRegistry& registry);

}  // namespace wz::game
