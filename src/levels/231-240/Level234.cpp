// Level 234: the villain sits out of the gun's reach; join the two clouds and rain on him, and
// he runs down into the open.
#include "levels/231-240/gun_level.h"

namespace wz::game {

class Level234 : public GunLevel<Level234> {
public:
    static constexpr float kPassDelay = 1.5f;
    // The clouds join when their centres come this near, in world units.
    static constexpr float kJoin = 150;
    // The rain soaks him within this of his spot, and only from above and to the right.
    static constexpr float kSoak = 180;
    static constexpr float kRainMinX = 100;
    static constexpr float kRainMinY = 400;

    Ref<GameObject> cloud_1;
    Ref<GameObject> cloud_2;
    Ref<GameObject> rain;
    Ref<GameObject> target;
    Ref<GameObject> badGuy_Rain;
    bool isUnite = false;

    void OnDragEnd() {
        GameObject* a = cloud_1.get();
        GameObject* b = cloud_2.get();
        GameObject* r = rain.get();
        if (isUnite || !a || !b || !r) return;
        const Vec2 pa = a->rect().world_position();
        const Vec2 pb = b->rect().world_position();
        if (distance(pa, pb) > kJoin) return;
        isUnite = true;
        a->set_active(false);
        b->set_active(false);
        r->rect().set_world_position((pa + pb) * 0.5f);
        r->set_active(true);
    }

    void OnRainDrag() {
        const GameObject* r = rain.get();
        const GameObject* t = target.get();
        if (!r || !t) return;
        const Vec2 at = r->rect().anchored_position();
        if (distance(r->rect().world_position(), t->rect().world_position()) > kSoak) return;
        if (at.x < kRainMinX || at.y < kRainMinY) return;
        Hide(badGuy);
        Show(badGuy_Rain);
    }

    void Success() {
        Show(blood);
        Hide(badGuy_Rain);
        Show(badGuy_Fall);
        Pass(kPassDelay);
    }
};

void register_Level234(TypeRegistry& r) {
    register_gun_level(r.add<Level234>("Level234"))
        .field("cloud_1", &Level234::cloud_1)
        .field("cloud_2", &Level234::cloud_2)
        .field("rain", &Level234::rain)
        .field("target", &Level234::target)
        .field("badGuy_Rain", &Level234::badGuy_Rain)
        .field("isUnite", &Level234::isUnite)
        .handler("OnDragEnd", &Level234::OnDragEnd)
        .handler("OnRainDrag", &Level234::OnRainDrag);
}

}  // namespace wz::game
