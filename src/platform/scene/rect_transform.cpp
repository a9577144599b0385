// Rect-transform maths: anchors relative to the parent's rectangle, Euler angles projected to 2D.
#include "platform/scene/rect_transform.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace wz {

// Turns anchors, pivot, offset, size, rotation and scale into 2D matrices and rectangles. Sizes
// and positions are worked out on demand by asking the parent, up to the screen size at the top,
// so children follow a resized parent without being touched. Each setter bumps one epoch shared by
// all elements, and local_to_world() rebuilds its cached matrix when its own epoch differs. Code
// that changes the tree must bump the epoch too, since parents feed into the matrices.
void RectTransform::set_anchor_min(Vec2 v) { anchor_min_ = v; changed(); }
void RectTransform::set_anchor_max(Vec2 v) { anchor_max_ = v; changed(); }
void RectTransform::set_anchors(Vec2 min, Vec2 max) { anchor_min_ = min; anchor_max_ = max; changed(); }
void RectTransform::set_pivot(Vec2 v) { pivot_ = v; changed(); }
void RectTransform::set_anchored_position(Vec2 v) { anchored_position_ = v; changed(); }
void RectTransform::set_size_delta(Vec2 v) { size_delta_ = v; changed(); }
void RectTransform::set_local_euler(Vec3 v) { local_euler_ = v; changed(); }
void RectTransform::set_local_euler_z(float degrees) { local_euler_.z = degrees; changed(); }
void RectTransform::set_local_scale(Vec3 v) { local_scale_ = v; changed(); }

// An object with neither parent nor scene falls back to 750 x 1334, so stretched sizes stay
// defined while a tree is still detached.
Vec2 RectTransform::parent_size() const {
    const GameObject* parent = owner_->parent();
    if (parent) return parent->rect().size();
    const Scene* scene = owner_->scene();
    return scene ? scene->screen_size() : Vec2{750, 1334};
}

Vec2 RectTransform::parent_rect_min() const {
    const GameObject* parent = owner_->parent();
    if (!parent) return {0, 0};
    Rect r = parent->rect().rect();
    return {r.x, r.y};
}

// Equal anchors cancel the parent's share and leave size_delta as the size. With anchors 0 and 1
// under a parent 750 wide, a size_delta.x of -40 gives 710.
Vec2 RectTransform::size() const { return size_delta_ + parent_size() * (anchor_max_ - anchor_min_); }

void RectTransform::set_size(Vec2 s) { set_size_delta(s - parent_size() * (anchor_max_ - anchor_min_)); }

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The pivot picks the point between the anchors that the offset starts from. Under a parent 200
// wide with pivot 0.5, anchors at 0.5 and offset 10 give x = -100 + 200 * 0.5 + 10 = 10.
Vec2 RectTransform::local_position() const {
    Vec2 anchor_ref = anchor_min_ + (anchor_max_ - anchor_min_) * pivot_;
    return parent_rect_min() + parent_size() * anchor_ref + anchored_position_;
}

void RectTransform::set_local_position(Vec2 p) {
    set_anchored_position(anchored_position_ + (p - local_position()));
}

Affine RectTransform::local_matrix() const {
    // Rotation order as the editor applies it: z first, then x, then y (R = Ry * Rx * Rz);
    // the UI is drawn flat, so only the x/y part of the rotated axes matters.
    float cx = std::cos(local_euler_.x * kDegToRad), sx = std::sin(local_euler_.x * kDegToRad);
    float cy = std::cos(local_euler_.y * kDegToRad), sy = std::sin(local_euler_.y * kDegToRad);
    float cz = std::cos(local_euler_.z * kDegToRad), sz = std::sin(local_euler_.z * kDegToRad);
    // Columns of Ry*Rx*Rz for the x and y unit vectors, first two rows.
    float m00 = cy * cz + sy * sx * sz, m10 = cx * sz;
    float m01 = -cy * sz + sy * sx * cz, m11 = cx * cz;
    Affine m;
    m.a = m00 * local_scale_.x;
    m.b = m10 * local_scale_.x;
    m.c = m01 * local_scale_.y;
    m.d = m11 * local_scale_.y;
    // The translation goes in unrotated and unscaled, so the element turns and scales about its
    // pivot, which rect() keeps at the origin.
    Vec2 t = local_position();
    m.tx = t.x;
    m.ty = t.y;
    return m;
}

const Affine& RectTransform::local_to_world() const {
    if (cached_epoch_ != epoch_) {
        const GameObject* parent = owner_->parent();
        // The parent refreshes its own cache first, so a stale chain is rebuilt from the root
        // down.
        cached_world_ = parent ? parent->rect().local_to_world() * local_matrix() : local_matrix();
        cached_epoch_ = epoch_;
    }
    return cached_world_;
}

Vec2 RectTransform::world_position() const {
    const Affine& m = local_to_world();
    return {m.tx, m.ty};
}

void RectTransform::set_world_position(Vec2 p) {
    const GameObject* parent = owner_->parent();
    Vec2 local = parent ? parent->rect().world_to_local().apply(p) : p;
    set_local_position(local);
}

float RectTransform::world_euler_z() const {
    float z = 0;
    for (const GameObject* o = owner_; o; o = o->parent()) z += o->rect().local_euler().z;
    return wrap_degrees(z);
}

Vec3 RectTransform::lossy_scale() const {
    Vec3 s = local_scale_;
    for (const GameObject* o = owner_->parent(); o; o = o->parent()) {
        Vec3 p = o->rect().local_scale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

bool RectTransform::contains_screen_point(Vec2 p) const {
    const Affine& m = local_to_world();
    // The determinant is the area scale: a uniform scale of 0.00001 gives 1e-10 and is rejected
    // before the matrix is inverted.
    if (std::fabs(m.determinant()) < 1e-9f) return false;  // scaled to nothing: not hittable
    Vec2 local = m.inverse().apply(p);
    Rect r = rect();
    // A little slack so that points exactly on an edge survive the float round trip.
    constexpr float kEdgeSlack = 1e-3f;
    return local.x >= r.x - kEdgeSlack && local.x <= r.x + r.w + kEdgeSlack &&
           local.y >= r.y - kEdgeSlack && local.y <= r.y + r.h + kEdgeSlack;
}

Rect RectTransform::world_bounds() const {
    const Affine& m = local_to_world();
    Rect r = rect();
    // Rotation can make any corner the outermost, so all four are mapped: a 100 x 100 square
    // turned 45 degrees gets bounds about 141 wide.
    Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
                 m.apply({r.x + r.w, r.y + r.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& v : c) {
        x0 = std::min(x0, v.x); x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y); y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Writes the fields directly so that the epoch moves once; the owner and the cached matrix are not
// copied.
void RectTransform::copy_from(const RectTransform& o) {
    anchor_min_ = o.anchor_min_;
    anchor_max_ = o.anchor_max_;
    pivot_ = o.pivot_;
    anchored_position_ = o.anchored_position_;
    size_delta_ = o.size_delta_;
    local_euler_ = o.local_euler_;
    local_scale_ = o.local_scale_;
    changed();
}

}  // namespace wz
