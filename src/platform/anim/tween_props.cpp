// Reading and writing what a tween drives, looked up by id at every step.
#include "platform/anim/tween_record.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphic.h"

namespace wz {
namespace {

// The id was taken from an object of the kind the property names, and a live id never names
// anything else, so the cast needs no runtime check.
template <class T>
T* resolve(ObjectId id) {
    return static_cast<T*>(ObjectDB::get(id));
}

}  // namespace

// start_values() and apply_pass() loop over this many floats, so it must agree with the slots
// read_prop() and write_prop() use. A sequence drives its items and has no value of its own; the
// default covers the single-axis properties, Alpha, Float and ShakeEulerZ.
int prop_width(TweenProp prop) {
    switch (prop) {
        case TweenProp::AnchoredPos:
        case TweenProp::WorldPos:
        case TweenProp::LocalPos:
        case TweenProp::ShakeAnchored:
            return 2;
        case TweenProp::Euler:
        case TweenProp::Scale:
            return 3;
        case TweenProp::Color:
            return 4;
        case TweenProp::Sequence:
            return 0;
        default:
            return 1;
    }
}

// Fills `out` from slot 0 up and leaves the rest zero. start_values() calls it to learn where a
// tween begins; false ends the tween, or the sequence it plays in.
bool read_prop(const TweenRecord& r, TweenValues& out) {
    out = {};
    if (r.prop == TweenProp::Float) {
        // Checked before the getter runs, since the getter may reach into that object. A tween
        // without a target has no lifetime to check.
        if (r.has_target && !ObjectDB::get(r.target)) return false;
        out[0] = r.getter ? r.getter() : 0.f;
        return true;
    }
    // These two hold a Graphic's id and the rest a GameObject's, so they must return before the
    // unchecked cast to GameObject below.
    if (r.prop == TweenProp::Color || r.prop == TweenProp::Alpha) {
        Graphic* g = resolve<Graphic>(r.target);
        if (!g) return false;
        out = {g->color.r, g->color.g, g->color.b, g->color.a};
        // Alpha sits in slot 0: a colour of (1, 0.5, 0, 0.8) gives {0.8, 0, 0, 0}.
        if (r.prop == TweenProp::Alpha) out = {g->color.a};
        return true;
    }
    GameObject* go = resolve<GameObject>(r.target);
    if (!go) return false;
    const RectTransform& rt = go->rect();
    switch (r.prop) {
        case TweenProp::AnchoredPos:
        // A shake reads its resting place here; apply_pass() adds the offsets to it, so x = 100
        // with an offset of -5 is written as 95.
        case TweenProp::ShakeAnchored: {
            Vec2 p = rt.anchored_position();
            out = {p.x, p.y};
            break;
        }
        case TweenProp::AnchoredX:
            out[0] = rt.anchored_position().x;
            break;
        case TweenProp::AnchoredY:
            out[0] = rt.anchored_position().y;
            break;
        case TweenProp::WorldPos: {
            Vec2 p = rt.world_position();
            out = {p.x, p.y};
            break;
        }
        case TweenProp::LocalPos: {
            Vec2 p = rt.local_position();
            out = {p.x, p.y};
            break;
        }
        case TweenProp::Euler: {
            Vec3 e = rt.local_euler();
            out = {e.x, e.y, e.z};
            break;
        }
        case TweenProp::ShakeEulerZ:
            out[0] = rt.local_euler().z;
            break;
        case TweenProp::Scale: {
            Vec3 s = rt.local_scale();
            out = {s.x, s.y, s.z};
            break;
        }
        case TweenProp::ScaleX:
            out[0] = rt.local_scale().x;
            break;
        case TweenProp::ScaleY:
            out[0] = rt.local_scale().y;
            break;
        default:
            break;
    }
    return true;
}

bool write_prop(const TweenRecord& r, const TweenValues& v) {
    if (r.prop == TweenProp::Float) {
        if (r.has_target && !ObjectDB::get(r.target)) return false;
        // A missing setter still counts as success, so the tween runs on and its callbacks fire.
        if (r.setter) r.setter(v[0]);
        return true;
    }
    if (r.prop == TweenProp::Color || r.prop == TweenProp::Alpha) {
        Graphic* g = resolve<Graphic>(r.target);
        if (!g) return false;
        if (r.prop == TweenProp::Alpha)
            g->color.a = v[0];
        else
            g->color = {v[0], v[1], v[2], v[3]};
        return true;
    }
    GameObject* go = resolve<GameObject>(r.target);
    if (!go) return false;
    RectTransform& rt = go->rect();
    switch (r.prop) {
        case TweenProp::AnchoredPos:
        case TweenProp::ShakeAnchored:
            rt.set_anchored_position({v[0], v[1]});
            break;
        case TweenProp::AnchoredX:
            // The other axis is read back at each write, so a tween on x and one on y can run on
            // the same object together.
            rt.set_anchored_position({v[0], rt.anchored_position().y});
            break;
        case TweenProp::AnchoredY:
            rt.set_anchored_position({rt.anchored_position().x, v[0]});
            break;
        case TweenProp::WorldPos:
            rt.set_world_position({v[0], v[1]});
            break;
        case TweenProp::LocalPos:
            rt.set_local_position({v[0], v[1]});
            break;
        case TweenProp::Euler:
            // Angles may lie outside [0, 360): start_values() numbers a fast turn from 350 to 10
            // as -10 to 10, a change of 20 degrees.
            rt.set_local_euler({v[0], v[1], v[2]});
            break;
        case TweenProp::ShakeEulerZ:
            // v[1] holds the unused y of the shake path; only z is set from the shake.
            rt.set_local_euler_z(v[0]);
            break;
        case TweenProp::Scale:
            rt.set_local_scale({v[0], v[1], v[2]});
            break;
        case TweenProp::ScaleX: {
            // As with the position, the axes not driven keep their current scale.
            Vec3 s = rt.local_scale();
            rt.set_local_scale({v[0], s.y, s.z});
            break;
        }
        case TweenProp::ScaleY: {
            Vec3 s = rt.local_scale();
            rt.set_local_scale({s.x, v[0], s.z});
            break;
        }
        default:
            break;
    }
    return true;
}

}  // namespace wz
