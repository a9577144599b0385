#include "platform/physics/trigger_events.h"

#include "platform/physics/collider2d.h"
#include "platform/scene/game_object.h"

namespace wz {

void TriggerEvents::pass(Event& event, Collider2D& other) {
    // Contacts reach every component of the object, switched off or not; a switched-off
    // relay stays quiet, as its bindings would.
    if (!enabled()) return;
    GameObject* o = other.game_object();
    if (!o || (!tag.empty() && o->tag() != tag)) return;
    event.invoke(Value(o->id()));
}

}  // namespace wz
