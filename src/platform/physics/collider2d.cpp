// Collider boxes in world space, and their sign-up with the engine's trigger world.
#include "platform/physics/collider2d.h"

#include "platform/engine.h"
#include "platform/physics/trigger_events.h"
#include "platform/physics/triggers.h"
#include "platform/scene/game_object.h"

namespace wz {

// The box is laid out in local units and each corner is mapped separately, so a rotated element
// gives a tilted quad. The corner order is relied on by the trigger pass, which takes corners 1
// and 3 as the neighbours of corner 0.
std::array<Vec2, 4> Collider2D::world_corners() const {
    const RectTransform& rt = rect_transform();
    Rect box;
    if (size.x != 0 || size.y != 0) {
        // A size of 40 by 20 with offset (5, 0) spans x from -15 to 25 and y from -10 to 10.
        box = {offset.x - size.x / 2, offset.y - size.y / 2, size.x, size.y};
    } else {
        box = rt.rect();
        box.x += offset.x;
        box.y += offset.y;
    }
    const Affine& m = rt.local_to_world();
    return {m.apply({box.x, box.y}), m.apply({box.x + box.w, box.y}),
            m.apply({box.x + box.w, box.y + box.h}), m.apply({box.x, box.y + box.h})};
}

void Collider2D::on_enable() {
    if (Engine* e = engine()) e->triggers().add(*this);
}

// Contacts stay until the next step reports their exits, while this collider still exists.
void Collider2D::on_disable() {
    if (Engine* e = engine()) e->triggers().remove(*this);
}

// Unlike on_disable, this also ends open contacts and delivers their exits at once, while
// references to this collider still resolve.
void Collider2D::on_destroy() {
    if (Engine* e = engine()) e->triggers().forget(*this);
}

// Finding Collider2D stands for both types, as they are added together.
void register_physics_types(TypeRegistry& registry) {
    if (registry.find(std::type_index(typeid(Collider2D)))) return;
    registry.add<Collider2D>("Collider2D")
        .field("offset", &Collider2D::offset)
        .field("size", &Collider2D::size)
        .field("is_trigger", &Collider2D::is_trigger);
    registry.add<TriggerEvents>("TriggerEvents")
        .field("tag", &TriggerEvents::tag)
        .field("on_enter", &TriggerEvents::on_enter)
        .field("on_stay", &TriggerEvents::on_stay)
        .field("on_exit", &TriggerEvents::on_exit);
}

}  // namespace wz
