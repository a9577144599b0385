// Level 233: the gun has no fire button; carry the gun itself to the villain.
#include "levels/231-240/gun_level.h"

namespace wz::game {

class Level233 : public GunLevel<Level233> {
public:
    static constexpr bool kFireButton = false;
    static constexpr float kPassDelay = 1.5f;
    // How near, in world units, the dragged gun must come to the villain.
    static constexpr float kReach = 180;

    Ref<GameObject> target;

    void OnDrag(GameObject* rct) {
        const GameObject* t = target.get();
        if (!rct || !t) return;
        if (distance(rct->rect().world_position(), t->rect().world_position()) <= kReach) Correct();
    }

    void Success() {
        DropVillain();
        Pass(kPassDelay);
    }
};

void register_Level233(TypeRegistry& r) {
    register_gun_level(r.add<Level233>("Level233"))
        .field("target", &Level233::target)
        .handler("OnDrag", &Level233::OnDrag);
}

}  // namespace wz::game
