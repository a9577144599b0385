// Component plumbing that needs the scene: enabling, owner access and delayed calls by name.
#include "platform/scene/component.h"

#include "platform/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace wz {

// A copy belongs to no object yet and has had no lifecycle calls.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

RectTransform& Component::rect_transform() const { return owner_->rect(); }
Scene* Component::scene() const { return owner_ ? owner_->scene() : nullptr; }
Engine* Component::engine() const {
    Scene* s = scene();
    return s ? s->engine() : nullptr;
}

bool Component::is_active_and_enabled() const {
    return enabled_ && !destroy_queued_ && owner_ && owner_->active_in_hierarchy();
}

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->active_in_hierarchy()) return;
    if (enabled) owner_->activate_component(*this);
    else owner_->deactivate_component(*this);
}

void Component::invoke(std::string_view method, float delay) {
    if (Engine* e = engine()) e->invoker().invoke(*this, method, delay);
}

}  // namespace wz
