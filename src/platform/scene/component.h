// Base class of every behaviour attached to a game object, with the lifecycle the game relies on.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/scene/pointer_event.h"

namespace wz {

class GameObject;
class RectTransform;
class Scene;
class Engine;
class Collider2D;
class Graphic;
class RaycastFilter;
struct TypeInfo;

// Lifecycle: awake when the object is first active in the hierarchy, on_enable / on_disable on
// every change of active-and-enabled, start once before the first update, update every frame,
// on_destroy when the object goes (at the end of the frame it was destroyed in).
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override = default;

    GameObject* game_object() const { return owner_; }
    RectTransform& rect_transform() const;
    Scene* scene() const;
    Engine* engine() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool is_active_and_enabled() const;

    virtual const TypeInfo& type() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;

    // Calls the handler `method` (a reflected handler taking no argument) after `delay` seconds
    // of game time; dropped if this component is destroyed first.
    void invoke(std::string_view method, float delay);

    // Pointer events reach a component only for the kinds its mask names.
    virtual PointerEventMask pointer_events() const { return 0; }
    virtual void on_pointer_down(PointerEvent&) {}
    virtual void on_pointer_up(PointerEvent&) {}
    virtual void on_pointer_click(PointerEvent&) {}
    virtual void on_pointer_enter(PointerEvent&) {}
    virtual void on_pointer_exit(PointerEvent&) {}
    virtual void on_begin_drag(PointerEvent&) {}
    virtual void on_drag(PointerEvent&) {}
    virtual void on_end_drag(PointerEvent&) {}

    // 2D trigger contacts between colliders on this object and others.
    virtual void on_trigger_enter(Collider2D&) {}
    virtual void on_trigger_stay(Collider2D&) {}
    virtual void on_trigger_exit(Collider2D&) {}

    // Leaving the app and coming back, delivered to every live component.
    virtual void on_application_focus(bool focused) {}

    // Casts the hit test and the draw pass make for every component of every object each
    // frame: the answer is worked out once per component and kept, as dynamic_cast there
    // cost more than the rest of the frame.
    const Graphic* as_graphic() const;
    const RaycastFilter* as_raycast_filter() const;

protected:
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void on_disable() {}
    virtual void start() {}
    virtual void update(float dt) {}
    virtual void late_update(float dt) {}
    virtual void on_destroy() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enable_sent_ = false;
    bool started_ = false;
    bool destroy_queued_ = false;
    mutable uint8_t casts_ = 0;
};

}  // namespace wz
