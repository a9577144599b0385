// Level 237: the villain dodges between two spots whenever the gun finds him; hold a shield over
// each of his escape routes, and he has nowhere to go.
#include "levels/231-240/gun_level.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level237 : public GunLevel<Level237> {
public:
    static constexpr float kPassDelay = 1.5f;
    // Squared anchored distance below which he counts as standing on his first spot.
    static constexpr float kOnSpot = 1e-10f;
    static constexpr Vec2 kFallOffset{0, -40};

    Ref<GameObject> shield1;
    Ref<GameObject> shield2;
    Vec2 originPos1{};
    Vec2 originPos2{};
    Vec2 targetPos1{228, 208};
    Vec2 targetPos2{228, -256};
    bool isShield1 = false;
    bool isShield2 = false;

    void Prepare() {
        if (GameObject* s = shield1.get()) originPos1 = s->rect().world_position();
        if (GameObject* s = shield2.get()) originPos2 = s->rect().world_position();
    }

    void OnShield1Enter() { isShield1 = true; }
    void OnShield1Exit() { isShield1 = false; }
    void OnShield2Enter() { isShield2 = true; }
    void OnShield2Exit() { isShield2 = false; }

    // Letting go of either shield sends both home: the routes stay shut only while held.
    void OnDragEnd() {
        if (GameObject* s = shield1.get()) s->rect().set_world_position(originPos1);
        if (GameObject* s = shield2.get()) s->rect().set_world_position(originPos2);
    }

    void OnStayTarget() {
        if (Blocked()) return;
        GameObject* v = badGuy.get();
        if (!v) return;
        const Vec2 d = v->rect().anchored_position() - targetPos1;
        v->rect().set_anchored_position(d.x * d.x + d.y * d.y < kOnSpot ? targetPos2 : targetPos1);
    }

    bool FireHits() const { return Blocked() && isTarget; }

    void Success() {
        // His picture goes but he stays, so the aiming line keeps its contact.
        GameObject* v = badGuy.get();
        if (v)
            if (Image* look = v->get_component<Image>()) look->set_enabled(false);
        // He falls on whichever spot he was caught.
        if (GameObject* fallen = badGuy_Fall.get(); fallen && v)
            fallen->rect().set_anchored_position(v->rect().anchored_position() + kFallOffset);
        Show(badGuy_Fall);
        Show(blood);
        Pass(kPassDelay);
    }

private:
    bool Blocked() const { return isShield1 && isShield2; }
};

void register_Level237(TypeRegistry& r) {
    register_gun_level(r.add<Level237>("Level237"))
        .field("shield1", &Level237::shield1)
        .field("shield2", &Level237::shield2)
        .field("originPos1", &Level237::originPos1)
        .field("originPos2", &Level237::originPos2)
        .field("targetPos1", &Level237::targetPos1)
        .field("targetPos2", &Level237::targetPos2)
        .field("isShield1", &Level237::isShield1)
        .field("isShield2", &Level237::isShield2)
        .handler("OnShield1Enter", &Level237::OnShield1Enter)
        .handler("OnShield1Exit", &Level237::OnShield1Exit)
        .handler("OnShield2Enter", &Level237::OnShield2Enter)
        .handler("OnShield2Exit", &Level237::OnShield2Exit)
        .handler("OnDragEnd", &Level237::OnDragEnd);
}

}  // namespace wz::game
