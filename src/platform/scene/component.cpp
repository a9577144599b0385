// Component plumbing that needs the scene: enabling, owner access and delayed calls by name.
#include "platform/scene/component.h"

#include "platform/engine.h"
#include "platform/input/raycast_filter.h"
#include "platform/scene/graphic.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace wz {

// A copy belongs to no object yet and has had no lifecycle calls.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

// Needs an owner, unlike scene() and engine(), which give null for a component not yet attached.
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
    // Stored before the inactive check, so a change made on an inactive object takes effect when
    // activate_component() reads the flag later.
    enabled_ = enabled;
    if (!owner_ || !owner_->active_in_hierarchy()) return;
    if (enabled) owner_->activate_component(*this);
    else owner_->deactivate_component(*this);
}

namespace {

// The known bit keeps the cached value non-zero for a component that is neither kind; otherwise
// its casts would be repeated on every query.
constexpr uint8_t kCastsKnown = 1, kIsGraphic = 2, kIsRaycastFilter = 4;

}  // namespace

const Graphic* Component::as_graphic() const {
    if (!casts_) {
        casts_ = kCastsKnown | (dynamic_cast<const Graphic*>(this) ? kIsGraphic : 0) |
                 (dynamic_cast<const RaycastFilter*>(this) ? kIsRaycastFilter : 0);
    }
    return casts_ & kIsGraphic ? static_cast<const Graphic*>(this) : nullptr;
}

const RaycastFilter* Component::as_raycast_filter() const {
    as_graphic();  // fills the flags
    // The dynamic_cast now runs only for components already known to be filters; the rest are
    // answered from the flag.
    return casts_ & kIsRaycastFilter ? dynamic_cast<const RaycastFilter*>(this) : nullptr;
}

void Component::invoke(std::string_view method, float delay) {
    // Without an engine, as on an object outside a scene, the call is dropped silently.
    if (Engine* e = engine()) e->invoker().invoke(*this, method, delay);
}

}  // namespace wz
