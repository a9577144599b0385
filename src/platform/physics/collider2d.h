// A box collider on a UI element, for trigger contacts between rotated and scaled rectangles.
#pragma once

#include <array>

#include "platform/base/math.h"
#include "platform/reflect/type_registry.h"

namespace wz {

// Without a `size` the box is the element's rect, moved by `offset`. With a `size` it is a box
// of that size centred on the pivot plus `offset`, as collider boxes are set in an editor; both
// in the element's local units, so its rotation and scale apply.
class Collider2D : public ComponentOf<Collider2D> {
public:
    Vec2 offset{};
    Vec2 size{};  // zero: the element's rect
    // Contacts are reported for pairs where at least one side is a trigger; two solid boxes do
    // nothing, as there is no collision response in a UI.
    bool is_trigger = false;

    // The box corners on the screen, counter-clockwise for an unmirrored element.
    std::array<Vec2, 4> world_corners() const;

protected:
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
};

// Registers Collider2D; safe to call more than once.
void register_physics_types(TypeRegistry& registry);

}  // namespace wz
