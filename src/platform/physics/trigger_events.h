// Contact events a layout can bind: a collider's enter, stay and exit as event bindings, so a
// script elsewhere in the layout hears what touches this object.
#pragma once

#include <string>

#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"

namespace wz {

// Sits beside a Collider2D. Each event passes the other object. With a `tag`, only contacts
// with objects carrying that tag are passed on, so a footprint hears the broom and not the
// floor it lies on.
class TriggerEvents : public ComponentOf<TriggerEvents> {
public:
    std::string tag;
    Event on_enter{ValueKind::Object};
    Event on_stay{ValueKind::Object};
    Event on_exit{ValueKind::Object};

    void on_trigger_enter(Collider2D& other) override { pass(on_enter, other); }
    void on_trigger_stay(Collider2D& other) override { pass(on_stay, other); }
    void on_trigger_exit(Collider2D& other) override { pass(on_exit, other); }

private:
    void pass(Event& event, Collider2D& other);
};

}  // namespace wz
