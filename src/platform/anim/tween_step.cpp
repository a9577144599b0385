// The tween phase: delays, start values, loops, sequences' timelines and callbacks, per frame.
#include <algorithm>
#include <cmath>

#include "platform/anim/tween.h"
#include "platform/anim/tween_record.h"

namespace wz {
namespace {

// Frame times are sums of 1/60 in floats; a 0.4 s tween must not slip a frame for a rounding
// error in the last digit.
constexpr double kTimeSlack = 1e-6;
// A pathological loop (a tiny duration against a long frame) still ends the frame.
constexpr int kMaxLoopsPerStep = 1000;
constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

bool odd(int n) {
    return (n & 1) != 0;
}

// Exact at both ends, so a tween lands on precisely the value it was given.
float mix(float a, float b, float e) {
    if (e >= 1) return b;
    if (e <= 0) return a;
    return a + (b - a) * e;
}

}  // namespace

void TweenManager::fire(const std::function<void()>& fn) {
    if (!fn) return;
    // A copy: the callback may replace its own tween's callbacks through a kept builder.
    std::function<void()> call = fn;
    call();
}

bool TweenManager::alive(const TweenRecord& r) const {
    if (r.prop != TweenProp::Sequence) return !r.has_target || ObjectDB::get(r.target);
    for (const SequenceItem& item : r.items) {
        const TweenRecord* c = lookup(item.child);
        if (c && c->has_target && !ObjectDB::get(c->target)) return false;
    }
    return true;
}

bool TweenManager::start_values(TweenRecord& r) {
    if (r.prop == TweenProp::Sequence) {
        std::stable_sort(r.items.begin(), r.items.end(),
                         [](const SequenceItem& a, const SequenceItem& b) { return a.at < b.at; });
        r.duration = float(r.seq_end);
        r.started = true;
        return true;
    }
    TweenValues cur;
    if (!read_prop(r, cur)) return false;
    r.started = true;
    if (r.prop == TweenProp::ShakeAnchored || r.prop == TweenProp::ShakeEulerZ) {
        r.start = r.end = cur;
        build_shake(r);
        return true;
    }
    const int width = prop_width(r.prop);
    TweenValues a = cur, b = r.given;
    for (int i = 0; i < width; ++i) {
        if (r.prop == TweenProp::Euler) {
            // Angles start from what the engine reports, in [0, 360).
            a[i] = wrap_degrees(cur[i]);
            if (r.relative) {
                b[i] = a[i] + r.given[i];
            } else if (r.rotate_mode == RotateMode::Fast) {
                float e = r.given[i] > kFullTurn ? std::fmod(r.given[i], kFullTurn) : r.given[i];
                float change = e - a[i];
                if (std::fabs(change) > kHalfTurn) change += change > 0 ? -kFullTurn : kFullTurn;
                // The same angle as the start, numbered so that the end is exactly `e`.
                a[i] = e - change;
                b[i] = e;
            }
        } else if (r.relative) {
            b[i] = cur[i] + r.given[i];
        }
    }
    r.start = r.from ? b : a;
    r.end = r.from ? a : b;
    return true;
}

bool TweenManager::apply_pass(TweenRecord& r, int loop, double pos) {
    const double d = r.duration;
    float t = d > 0 ? float(std::clamp(pos / d, 0.0, 1.0)) : 1.f;
    if (r.loop_type == LoopType::Yoyo && odd(loop)) t = 1 - t;
    const int width = prop_width(r.prop);
    TweenValues v{};
    if (r.prop == TweenProp::ShakeAnchored || r.prop == TweenProp::ShakeEulerZ) {
        Vec2 off = shake_offset(r, t);
        v[0] = r.start[0] + off.x;
        v[1] = r.start[1] + off.y;
    } else {
        float e = ease_value(r.ease, t);
        float steps = r.loop_type == LoopType::Incremental ? float(loop) : 0.f;
        for (int i = 0; i < width; ++i) {
            float change = r.end[i] - r.start[i];
            v[i] = mix(r.start[i] + change * steps, r.end[i] + change * steps, e);
        }
    }
    if (r.snapping)
        for (int i = 0; i < width; ++i) v[i] = std::round(v[i]);
    return write_prop(r, v);
}

void TweenManager::jump_to_end(TweenRecord& r) {
    if (!r.started && !start_values(r)) return mark_dead(r);
    int last = r.loops > 0 ? r.loops - 1 : r.completed_loops;
    bool ok = true;
    if (r.prop == TweenProp::Sequence) {
        bool back = r.loop_type == LoopType::Yoyo && odd(last);
        ok = render(r, r.seq_pos, back ? 0 : r.duration, false);
    } else {
        ok = apply_pass(r, last, r.duration);
    }
    if (!ok) mark_dead(r);
}

void TweenManager::advance(float dt) {
    ++advance_count_;
    // Tweens created by callbacks land past `n` and first move next frame; kills only mark,
    // so nothing below moves while a callback runs.
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenRecord& r = *slots_[order_[i]];
        if (r.in_use && !r.dead && r.parent == kNoParent) step(r, dt);
    }
    size_t kept = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
        uint32_t index = order_[i];
        TweenRecord& r = *slots_[index];
        if (!r.in_use || r.parent != kNoParent) continue;  // released, or a sequence plays it
        if (r.dead) {
            release(index);
            continue;
        }
        order_[kept++] = index;
    }
    order_.resize(kept);
}

void TweenManager::step(TweenRecord& r, float dt) {
    if (r.paused) return;
    if ((r.owned && !ObjectDB::get(r.owner)) || !alive(r)) return mark_dead(r);
    if (r.pending_complete) {
        if (r.pending_since >= advance_count_) return;  // marked during this phase
        if (!r.start_fired) {
            r.start_fired = true;
            fire(r.on_start);
            if (r.dead) return;
        }
        if (r.pending_steps) {
            fire(r.on_step_complete);
            if (r.dead) return;
        }
        fire(r.on_complete);
        return mark_dead(r);
    }
    double time = dt;
    if (r.delay_left > 0) {
        r.delay_left -= time;
        if (r.delay_left > kTimeSlack) return;
        time = std::max(0.0, -r.delay_left);  // the rest of the frame goes to the tween
        r.delay_left = 0;
    }
    if (!r.started && !start_values(r)) return mark_dead(r);
    if (!r.start_fired) {
        r.start_fired = true;
        fire(r.on_start);
        if (r.dead) return;
    }
    if (r.prop == TweenProp::Sequence)
        step_sequence(r, time);
    else
        step_values(r, time);
}

void TweenManager::step_values(TweenRecord& r, double dt) {
    const double d = r.duration;
    if (d <= 0) {
        jump_to_end(r);
        if (r.dead) return;
        fire(r.on_step_complete);
        if (r.dead) return;
        fire(r.on_complete);
        return mark_dead(r);
    }
    r.pos += dt;
    for (int guard = 0; r.pos >= d - kTimeSlack; ++guard) {
        if (!apply_pass(r, r.completed_loops, d)) return mark_dead(r);
        ++r.completed_loops;
        fire(r.on_step_complete);
        if (r.dead) return;
        if (r.loops >= 0 && r.completed_loops >= r.loops) {
            fire(r.on_complete);
            return mark_dead(r);
        }
        r.pos = std::max(0.0, r.pos - d);
        if (guard == kMaxLoopsPerStep) {
            r.pos = 0;
            break;
        }
    }
    if (!apply_pass(r, r.completed_loops, r.pos)) mark_dead(r);
}

void TweenManager::step_sequence(TweenRecord& r, double dt) {
    const double d = r.duration;
    if (d <= 0) {
        // Only callbacks and zero-length tweens: everything happens now.
        if (!render(r, r.seq_pos, 0, true)) return;
        fire(r.on_step_complete);
        if (r.dead) return;
        fire(r.on_complete);
        return mark_dead(r);
    }
    const bool yoyo = r.loop_type == LoopType::Yoyo;
    r.pos += dt;
    for (int guard = 0; r.pos >= d - kTimeSlack; ++guard) {
        bool back = yoyo && odd(r.completed_loops);
        if (!render(r, r.seq_pos, back ? 0 : d, true)) return;
        ++r.completed_loops;
        fire(r.on_step_complete);
        if (r.dead) return;
        if (r.loops >= 0 && r.completed_loops >= r.loops) {
            fire(r.on_complete);
            return mark_dead(r);
        }
        r.pos = std::max(0.0, r.pos - d);
        if (!yoyo) {
            // Rewind quietly, then play again with the callbacks at 0 due once more.
            if (!render(r, r.seq_pos, 0, false)) return;
            r.seq_pos = -1;
        }
        if (guard == kMaxLoopsPerStep) {
            r.pos = 0;
            break;
        }
    }
    float t = float(r.pos / d);
    if (yoyo && odd(r.completed_loops)) t = 1 - t;
    render(r, r.seq_pos, d * ease_value(r.ease, t), true);
}

bool TweenManager::apply_child(TweenRecord& c, double local, bool at_end) {
    if (c.duration <= 0) return write_prop(c, at_end ? c.end : c.start);
    const double single = c.duration;
    const int passes = std::max(1, c.loops);
    int loop = std::min(passes - 1, int(local / single));
    return apply_pass(c, loop, local - loop * single);
}

// Moves the sequence's playhead from `from` to `to`, putting every tween it passes where the
// timeline says and firing the callbacks it crosses (both ways). False if the sequence died.
bool TweenManager::render(TweenRecord& s, double from, double to, bool callbacks) {
    const bool forward = to >= from;
    const size_t n = s.items.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t j = forward ? k : n - 1 - k;
        const double at = s.items[j].at;
        if (!s.items[j].child) {
            bool crossed = forward ? (from < at && at <= to) : (to <= at && at < from);
            if (callbacks && crossed) {
                fire(s.items[j].callback);
                if (s.dead) return false;
            }
            continue;
        }
        TweenRecord* c = lookup(s.items[j].child);
        if (!c) continue;  // killed on its own
        if (!c->started) {
            if (!forward || to < at) continue;  // not reached yet
            if (!start_values(*c)) {
                mark_dead(s);
                return false;
            }
        }
        if (!c->start_fired && callbacks) {
            c->start_fired = true;
            fire(c->on_start);
            if (s.dead) return false;
            if (c->dead) continue;
        }
        const double length = c->total_duration();
        const double local = std::clamp(to - at, 0.0, length);
        const bool at_end = length > 0 ? local >= length - kTimeSlack : to >= at;
        if (local == c->local && at_end == c->at_end) continue;
        if (!apply_child(*c, local, at_end)) {
            mark_dead(s);
            return false;
        }
        const bool reached = forward && at_end && !c->at_end;
        c->local = local;
        c->at_end = at_end;
        if (reached && callbacks) {
            fire(c->on_step_complete);
            if (s.dead) return false;
            fire(c->on_complete);
            if (s.dead) return false;
        }
    }
    s.seq_pos = to;
    return true;
}

}  // namespace wz
