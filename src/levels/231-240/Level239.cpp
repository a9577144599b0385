// Level 239: the villain hides behind a wall and peeks out only while the game is left.
#include "levels/231-240/gun_level.h"
#include "platform/anim/tween.h"
#include "platform/physics/collider2d.h"

namespace wz::game {

class Level239 : public GunLevel<Level239> {
public:
    static constexpr float kPassDelay = 1.f;
    static constexpr float kPeekX = 172;
    static constexpr float kPeekSeconds = 0.3f;

    // Coming back does nothing more: he stays out where he was seen.
    void on_application_focus(bool focused) override {
        if (focused || isPassed) return;
        GameObject* v = badGuy.get();
        if (!v) return;
        engine()->tweens().move_anchored_x(v, kPeekX, kPeekSeconds).owner(this);
        if (Collider2D* body = v->get_component<Collider2D>()) body->set_enabled(true);
    }

    void Success() {
        DropVillain();
        Pass(kPassDelay);
    }
};

void register_Level239(TypeRegistry& r) {
    register_gun_level(r.add<Level239>("Level239"));
}

}  // namespace wz::game
