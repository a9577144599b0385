// Level 235: the villain's shield stops every shot; drag it away, then shoot.
#include "levels/231-240/gun_level.h"
#include "platform/physics/collider2d.h"

namespace wz::game {

class Level235 : public GunLevel<Level235> {
public:
    static constexpr float kPassDelay = 1.5f;
    // How far, in world units, the shield must be carried from where it stood.
    static constexpr float kTakenAway = 50;

    Ref<GameObject> shield;
    Vec2 originPos{};

    void Prepare() {
        if (GameObject* s = shield.get()) originPos = s->rect().world_position();
    }

    void OnDragEnd() {
        GameObject* s = shield.get();
        if (!s || !s->active_self()) return;
        if (distance(s->rect().world_position(), originPos) < kTakenAway) return;
        s->set_active(false);
        // Only now can the aiming line find him.
        if (GameObject* v = badGuy.get())
            if (Collider2D* body = v->get_component<Collider2D>()) body->set_enabled(true);
    }

    void Success() {
        DropVillain();
        Pass(kPassDelay);
    }
};

void register_Level235(TypeRegistry& r) {
    register_gun_level(r.add<Level235>("Level235"))
        .field("shield", &Level235::shield)
        .field("originPos", &Level235::originPos)
        .handler("OnDragEnd", &Level235::OnDragEnd);
}

}  // namespace wz::game
