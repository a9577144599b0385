// The placement of a UI element: anchors, pivot, anchored position, size, rotation and scale.
#pragma once

#include "platform/base/math.h"

namespace wz {

class GameObject;

// Every game object has one. World units are screen pixels (one overlay canvas at scale 1), so
// an element's world position is its pivot's point on the screen, origin bottom-left, y up.
class RectTransform {
public:
    explicit RectTransform(GameObject* owner) : owner_(owner) {}

    Vec2 anchor_min() const { return anchor_min_; }
    Vec2 anchor_max() const { return anchor_max_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchored_position() const { return anchored_position_; }
    Vec2 size_delta() const { return size_delta_; }
    Vec3 local_euler() const { return local_euler_; }
    Vec3 local_scale() const { return local_scale_; }

    void set_anchor_min(Vec2 v);
    void set_anchor_max(Vec2 v);
    void set_anchors(Vec2 min, Vec2 max);
    void set_pivot(Vec2 v);
    void set_anchored_position(Vec2 v);
    void set_size_delta(Vec2 v);
    void set_local_euler(Vec3 v);
    void set_local_euler_z(float degrees);
    void set_local_scale(Vec3 v);

    // The element's size after stretching between its anchors.
    Vec2 size() const;
    void set_size(Vec2 size);  // adjusts size_delta so that size() becomes `size`
    // The element's rectangle in its own local space (origin at the pivot).
    Rect rect() const;

    // Pivot position in the parent's local space.
    Vec2 local_position() const;
    void set_local_position(Vec2 p);

    const Affine& local_to_world() const;
    Affine world_to_local() const { return local_to_world().inverse(); }
    Vec2 world_position() const;
    void set_world_position(Vec2 p);
    // Sum of the z rotations from the root down, in [0, 360).
    float world_euler_z() const;
    Vec3 lossy_scale() const;

    // Screen point inside the (possibly rotated) rectangle; edges count as inside.
    bool contains_screen_point(Vec2 p) const;
    Vec2 screen_to_local(Vec2 p) const { return world_to_local().apply(p); }
    // Axis-aligned bounds of the rectangle on the screen.
    Rect world_bounds() const;

    void copy_from(const RectTransform& other);
    // Any change anywhere invalidates every cached world transform; caches refill lazily.
    static void invalidate_all() { ++epoch_; }

private:
    Affine local_matrix() const;
    Vec2 parent_size() const;
    Vec2 parent_rect_min() const;
    void changed() { ++epoch_; }

    GameObject* owner_;
    Vec2 anchor_min_{0.5f, 0.5f};
    Vec2 anchor_max_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchored_position_{};
    Vec2 size_delta_{100, 100};
    Vec3 local_euler_{};
    Vec3 local_scale_{1, 1, 1};

    mutable Affine cached_world_{};
    mutable uint64_t cached_epoch_ = 0;
    static inline uint64_t epoch_ = 1;
};

}  // namespace wz
