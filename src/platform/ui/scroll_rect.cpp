// Scrolling in the viewport's own space: bounds, rubber-band resistance, settling and coasting.
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "platform/scene/game_object.h"

namespace wz {

namespace {

// Resistance of content pulled past an edge: the further out, the less it follows the finger.
constexpr float kRubberStiffness = 0.55f;
// How quickly the coasting velocity follows the finger's velocity while dragging (per second).
constexpr float kVelocityFollowRate = 10;
// Below this speed (view units per second) coasting and settling stop.
constexpr float kRestSpeed = 1;
// Distances below this (view units) count as none: positions and edges this close agree.
constexpr float kPositionEpsilon = 0.01f;
// Float round trips through world space leave offsets this small; they are not real overshoot.
constexpr float kNoiseDistance = 0.001f;
// Lower limit for the spring's smooth time, so an elasticity of zero or less cannot make 2 /
// smooth_time infinite or negative.
constexpr float kMinSmoothTime = 0.0001f;

// Axis 0 is x, any other index is y. Returning a reference lets the per-axis loops below write
// into a vector as well as read it.
float& axis_of(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float axis_of(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Maps a raw overshoot to the smaller distance shown, keeping its sign. The result grows with the
// pull but stays below view_size: 100 past the edge of a 200-unit view gives (1 - 1 / 1.275) *
// 200, about 43.
float rubber_delta(float over_stretch, float view_size) {
    // The stretch is divided by the view size, so an empty view must leave here.
    if (view_size <= 0) return 0;
    float sign = over_stretch < 0 ? -1.f : 1.f;
    return (1 - 1 / (std::fabs(over_stretch) * kRubberStiffness / view_size + 1)) * view_size *
           sign;
}

// A critically damped spring towards `target` that reaches it in about `smooth_time` seconds.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt) {
    smooth_time = std::max(kMinSmoothTime, smooth_time);
    float omega = 2 / smooth_time;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot: arriving is the end of the spring.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

GameObject* ScrollRect::view() const {
    GameObject* v = viewport.get();
    return v ? v : game_object();
}

// The rect's origin depends on the view's pivot, so the minimum corner is generally not (0, 0).
ScrollRect::Bounds ScrollRect::view_bounds() const {
    Rect r = view()->rect().rect();
    return {{r.x, r.y}, {r.x + r.w, r.y + r.h}};
}

ScrollRect::Bounds ScrollRect::content_bounds() const {
    GameObject* c = content.get();
    if (!c) return {};
    // Goes from content space through world space into view space, so both sets of bounds can be
    // compared directly even when the content is scaled.
    Affine m = view()->rect().world_to_local() * c->rect().local_to_world();
    Rect r = c->rect().rect();
    Vec2 corners[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
                       m.apply({r.x + r.w, r.y + r.h})};
    Bounds b{corners[0], corners[0]};
    // Scaling or rotation can change which corner is lowest, so the box is rebuilt from all four.
    for (const Vec2& p : corners) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as view-sized around its pivot, so it rests where
    // its pivot says (top-aligned with pivot y = 1) rather than wobbling between two edges.
    Vec2 size = b.size(), center = (b.min + b.max) * 0.5f, pivot = c->rect().pivot();
    Vec2 view_size = view_bounds().size();
    for (int a = 0; a < 2; ++a) {
        float excess = axis_of(view_size, a) - axis_of(size, a);
        if (excess > 0) {
            // With a 300-high view and 100-high content at 200..300 with pivot y = 1, the excess
            // is 200 and the centre moves from 250 to 150. The box becomes 0..300, exactly the
            // view, so no correction is asked for.
            axis_of(center, a) -= excess * (axis_of(pivot, a) - 0.5f);
            axis_of(size, a) = axis_of(view_size, a);
        }
    }
    return {center - size * 0.5f, center + size * 0.5f};
}

// Tests a move without making it. For a view of 0..100 and content at -50..150, a delta of 60
// would put the lower edge at 10, so the answer is -10. An axis that does not scroll reports zero.
Vec2 ScrollRect::offset_for(Vec2 delta) const {
    Vec2 offset;
    if (movement_type == MovementType::Unrestricted) return offset;
    Bounds c = content_bounds(), v = view_bounds();
    bool enabled[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a]) continue;
        float lo = axis_of(c.min, a) + axis_of(delta, a);
        float hi = axis_of(c.max, a) + axis_of(delta, a);
        // The bounds are at least view-sized, so a gap opens at one edge or the other and a single
        // correction per axis is enough.
        if (lo > axis_of(v.min, a))
            axis_of(offset, a) = axis_of(v.min, a) - lo;
        else if (hi < axis_of(v.max, a))
            axis_of(offset, a) = axis_of(v.max, a) - hi;
        if (std::fabs(axis_of(offset, a)) < kNoiseDistance) axis_of(offset, a) = 0;
    }
    return offset;
}

Vec2 ScrollRect::content_position() const {
    GameObject* c = content.get();
    if (!c) return {};
    return view()->rect().world_to_local().apply(c->rect().world_position());
}

void ScrollRect::move_content_to(Vec2 p, bool respect_axes) {
    GameObject* c = content.get();
    if (!c) return;
    Vec2 now = content_position();
    if (respect_axes) {
        if (!horizontal) p.x = now.x;
        if (!vertical) p.y = now.y;
    }
    // Content already in place is not written again, which spares it the rounding of a trip
    // through world space.
    if (p == now) return;
    c->rect().set_world_position(view()->rect().local_to_world().apply(p));
}

// For a view of 0..100 and content at -50..250, 200 units are hidden and 50 lie before the view,
// giving 0.25. The result is not clamped, so content pulled past an edge reads below 0 or above 1.
Vec2 ScrollRect::normalized_position() const {
    Bounds c = content_bounds(), v = view_bounds();
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        float hidden = axis_of(c.size(), a) - axis_of(v.size(), a);
        float past = axis_of(v.min, a) - axis_of(c.min, a);
        // With nothing hidden there is no range to divide by, so the axis reports one end or the
        // other.
        if (hidden <= kPositionEpsilon)
            axis_of(out, a) = past > kPositionEpsilon ? 1.f : 0.f;
        else
            axis_of(out, a) = past / hidden;
    }
    return out;
}

// The inverse of normalized_position: with 200 units hidden and a view starting at 0, 0.25 puts
// the content's lower edge at -50. The event is not raised here; late_update notices the new
// position and raises it.
void ScrollRect::set_normalized_position(Vec2 p) {
    if (!content.get()) return;
    Bounds c = content_bounds(), v = view_bounds();
    Vec2 pos = content_position();
    for (int a = 0; a < 2; ++a) {
        float hidden = axis_of(c.size(), a) - axis_of(v.size(), a);
        float wanted_min = axis_of(v.min, a) - axis_of(p, a) * hidden;
        float delta = wanted_min - axis_of(c.min, a);
        if (std::fabs(delta) > kPositionEpsilon) {
            axis_of(pos, a) += delta;
            // A jump ends coasting on the axis it moved, or the old speed would carry the content
            // away from the requested place.
            axis_of(state_->velocity, a) = 0;
        }
    }
    // Passing false lets code position an axis that the finger cannot scroll.
    move_content_to(pos, false);
}

PointerEventMask ScrollRect::pointer_events() const {
    return kPointerDown | kBeginDrag | kDrag | kEndDrag;
}

// A touch stops coasting before any drag begins. Elastic settling can still run until
// on_begin_drag sets the dragging flag.
void ScrollRect::on_pointer_down(PointerEvent&) {
    state_->velocity = {};
}

void ScrollRect::on_begin_drag(PointerEvent& e) {
    if (!content.get()) return;
    State& s = *state_;
    s.dragging = true;
    s.velocity = {};
    // Both starting points are kept in view space, and on_drag works from them rather than from
    // the last event, so small errors do not add up over a long drag.
    s.pointer_start = view()->rect().screen_to_local(e.position);
    s.content_start = content_position();
}

void ScrollRect::on_drag(PointerEvent& e) {
    State& s = *state_;
    if (!s.dragging || !content.get()) return;
    Vec2 pointer = view()->rect().screen_to_local(e.position);
    Vec2 pos = s.content_start + (pointer - s.pointer_start);
    // pos is where the finger alone would put the content; offset is what would bring that back
    // inside.
    Vec2 offset = offset_for(pos - content_position());
    // This places the content exactly at the edge, where Clamped leaves it. Elastic then gives
    // back part of the overshoot: 100 units past a 200-unit view ends about 43 past.
    pos += offset;
    if (movement_type == MovementType::Elastic) {
        Vec2 view_size = view_bounds().size();
        for (int a = 0; a < 2; ++a)
            if (axis_of(offset, a) != 0)
                axis_of(pos, a) -= rubber_delta(axis_of(offset, a), axis_of(view_size, a));
    }
    move_content_to(pos, true);
}

void ScrollRect::on_end_drag(PointerEvent&) {
    // The velocity is kept, so late_update can coast with it from the next frame.
    state_->dragging = false;
}

// Clearing has_prev as well makes the first late update after re-enabling record a fresh baseline
// instead of raising a change event. Further drag events are ignored until a new drag begins.
void ScrollRect::on_disable() {
    *state_ = State{};
}

void ScrollRect::late_update(float scaled_dt) {
    if (!content.get()) return;
    State& s = *state_;
    // Scrolling answers the finger, not the game clock: a paused game still scrolls its menus.
    Engine* eng = engine();
    float dt = eng ? eng->clock().unscaled_delta_time() : scaled_dt;
    Vec2 offset = offset_for({});
    // While a finger drags, on_drag owns the position; settling or coasting here would fight it.
    if (!s.dragging && dt > 0 && (offset != Vec2{} || s.velocity != Vec2{})) {
        Vec2 now = content_position();
        Vec2 pos = now;
        for (int a = 0; a < 2; ++a) {
            float& v = axis_of(s.velocity, a);
            float off = axis_of(offset, a);
            if (movement_type == MovementType::Elastic && off != 0) {
                if (std::fabs(off) < kPositionEpsilon) {
                    // The spring only ever approaches the edge; the last hair is a snap.
                    axis_of(pos, a) += off;
                    v = 0;
                } else {
                    // The spring uses the coasting velocity as its own, so content flung past an
                    // edge carries on from its current speed before it turns back.
                    axis_of(pos, a) =
                        smooth_damp(axis_of(pos, a), axis_of(pos, a) + off, v, elasticity, dt);
                    if (std::fabs(v) < kRestSpeed) v = 0;
                }
            } else if (inertia) {
                // The rate is what remains after one second, so raising it to dt makes coasting
                // independent of frame rate: two half-second steps at 0.135 keep about 0.367 each,
                // again 0.135 in total.
                v *= std::pow(deceleration_rate, dt);
                if (std::fabs(v) < kRestSpeed) v = 0;
                axis_of(pos, a) += v * dt;
            } else {
                v = 0;
            }
        }
        // Checked after the whole step, so a fast coast stops at the edge within the same frame.
        if (movement_type == MovementType::Clamped) pos += offset_for(pos - now);
        move_content_to(pos, true);
    }
    Vec2 pos = content_position();
    if (s.dragging && inertia && dt > 0 && s.has_prev) {
        // Measured from where the content really went, so edge resistance lowers it too. A finger
        // that rests before lifting pulls the velocity down towards zero, and the content is not
        // flung.
        Vec2 follow = (pos - s.prev_position) / dt;
        // At 60 frames per second this blends in about a sixth of the new speed. The cap keeps a
        // frame longer than 0.1 s from overshooting it.
        float k = std::min(1.f, dt * kVelocityFollowRate);
        s.velocity = s.velocity + (follow - s.velocity) * k;
    }
    Bounds c = content_bounds(), v = view_bounds();
    // Bounds are compared as well as position, because resizing the content or the view changes
    // the normalized position without moving the content.
    bool moved = !s.has_prev || pos != s.prev_position || c.min != s.prev_content.min ||
                 c.max != s.prev_content.max || v.min != s.prev_view.min ||
                 v.max != s.prev_view.max;
    if (!moved) return;
    bool first = !s.has_prev;
    s.has_prev = true;
    s.prev_position = pos;
    s.prev_content = c;
    s.prev_view = v;
    // The previous state is stored before the handlers run, so if one moves the content, the next
    // late update sees that as a new change.
    if (!first) on_value_changed.invoke(normalized_position());
}

}  // namespace wz
