// Level 232: the villain stands too high for the gun; shoot the ledge and he drops.
#include "levels/231-240/gun_level.h"
#include "platform/anim/tween.h"

namespace wz::game {

class Level232 : public GunLevel<Level232> {
public:
    static constexpr float kPassDelay = 1.8f;
    // Where he lands, and how long the fall takes.
    static constexpr float kFloorY = -260;
    static constexpr float kFallSeconds = 0.5f;

    // What he stands on.
    Ref<GameObject> block;

    void Success() {
        Hide(block);
        if (GameObject* v = badGuy.get())
            engine()->tweens().move_anchored_y(v, kFloorY, kFallSeconds).owner(this).on_complete(
                [this] { DropVillain(); });
        Pass(kPassDelay);
    }
};

void register_Level232(TypeRegistry& r) {
    register_gun_level(r.add<Level232>("Level232")).field("block", &Level232::block);
}

}  // namespace wz::game
