// Level 238: the villain sits on a cloud out of the gun's reach; shake the phone and he falls.
#include <cmath>

#include "levels/231-240/gun_level.h"
#include "platform/anim/tween.h"

namespace wz::game {

class Level238 : public GunLevel<Level238> {
public:
    static constexpr float kPassDelay = 1.f;
    static constexpr float kFloorY = -327;
    static constexpr float kFallSeconds = 0.5f;
    // An iPad is heavier to shake, so it needs less.
    static constexpr float kTabletShake = 2;

    // The sideways reading, in g, that a shake must exceed.
    float vibrator = 4;

    void Prepare() {
        if (IsIpad()) vibrator = kTabletShake;
    }

    void AfterAim() {
        if (isPassed) return;
        const Vec3 g = engine()->input().acceleration();
        if (std::sqrt(g.x * g.x + g.y * g.y) > vibrator) Correct();
    }

    // The gun cannot solve this one.
    bool FireHits() const { return false; }

    void Success() {
        GameObject* v = badGuy.get();
        if (!v) return;
        engine()->tweens().move_anchored_y(v, kFloorY, kFallSeconds).owner(this).on_complete([this] {
            DropVillain();
            Pass(kPassDelay);
        });
    }
};

void register_Level238(TypeRegistry& r) {
    register_gun_level(r.add<Level238>("Level238")).field("vibrator", &Level238::vibrator);
}

}  // namespace wz::game
