// A scrolling view: dragging moves the content inside the viewport, with elastic edges and inertia.
#pragma once

#include <array>

#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/fresh_on_copy.h"
#include "platform/ui/named_enum.h"

namespace wz {

class GameObject;

enum class MovementType { Unrestricted, Elastic, Clamped };

template <>
struct EnumNames<MovementType> {
    static constexpr std::array<std::pair<MovementType, const char*>, 3> names{{
        {MovementType::Unrestricted, "unrestricted"},
        {MovementType::Elastic, "elastic"},
        {MovementType::Clamped, "clamped"},
    }};
};

// How far past an edge content may be pulled before it resists, and how it settles back.
constexpr float kDefaultElasticity = 0.1f;          // seconds to settle back inside
constexpr float kDefaultDecelerationRate = 0.135f;  // velocity kept after one second of coasting

// `content` is a child of `viewport` (the scroll rect's own object when no viewport is set).
// Drags that start on a button inside the content reach the scroll rect too: the input layer
// hands the drag to it and the button gets no click.
//
// normalized_position is (0, 0) with the content's bottom-left corner at the viewport's
// bottom-left, (1, 1) with its top-right at the viewport's top-right. on_value_changed is
// raised from late update, once per frame in which the content moved, with the new position.
class ScrollRect : public ComponentOf<ScrollRect> {
public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movement_type = MovementType::Elastic;
    float elasticity = kDefaultElasticity;
    bool inertia = true;
    float deceleration_rate = kDefaultDecelerationRate;
    Event on_value_changed{ValueKind::Vec2};

    Vec2 normalized_position() const;
    void set_normalized_position(Vec2 p);
    Vec2 velocity() const { return state_->velocity; }
    void stop_movement() { state_->velocity = {}; }
    bool dragging() const { return state_->dragging; }

    PointerEventMask pointer_events() const override;
    void on_pointer_down(PointerEvent& e) override;
    void on_begin_drag(PointerEvent& e) override;
    void on_drag(PointerEvent& e) override;
    void on_end_drag(PointerEvent& e) override;

protected:
    void on_disable() override;
    void late_update(float dt) override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    struct State {
        bool dragging = false;
        Vec2 pointer_start;  // viewport space
        Vec2 content_start;  // content's anchored position
        Vec2 velocity;       // content's parent space, per second
        Vec2 prev_position;
        Bounds prev_content, prev_view;
        bool has_prev = false;
    };

    GameObject* view() const;
    Bounds view_bounds() const;
    Bounds content_bounds() const;
    // How far the content must move (viewport space) to sit back inside after moving by `delta`.
    Vec2 offset_for(Vec2 delta) const;
    // The content's pivot in viewport space, where all the scrolling maths happens.
    Vec2 content_position() const;
    // `respect_axes` keeps the position on an axis that does not scroll.
    void move_content_to(Vec2 p, bool respect_axes);

    FreshOnCopy<State> state_;
};

}  // namespace wz
