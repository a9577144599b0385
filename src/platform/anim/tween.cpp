// Making tweens and steering them: the builder, the factories and the controls by handle.
#include "platform/anim/tween.h"

#include <algorithm>

#include "platform/anim/tween_record.h"
#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphic.h"

namespace wz {
namespace {

// Any fixed start will do; the game seeds from its own setup when it wants variety.
constexpr uint64_t kDefaultSeed = 0x5EEDF00DCAFEull;

// Resolves what a tween targets to the object carrying it: a GameObject gives its own id, a
// component the id of the object it sits on. Null, a component without an object, or any other
// kind of Object gives an empty id.
ObjectId game_object_of(const Object* target) {
    if (!target) return {};
    if (auto* go = dynamic_cast<const GameObject*>(target)) return go->id();
    if (auto* c = dynamic_cast<const Component*>(target))
        return c->game_object() ? c->game_object()->id() : ObjectId{};
    return {};
}

}  // namespace

// ---- Tween (the builder) ----

Tween::~Tween() {
    // Committing here means the whole option chain has run first. A moved-from builder has had its
    // handle cleared, so only the last holder commits.
    if (handle_) manager_->commit(handle_);
}

// Looked up afresh on every call and null once the tween has ended or was refused, which turns
// each option setter into a no-op instead of a write into a reused slot.
TweenRecord* Tween::record() const {
    return handle_ ? manager_->lookup(handle_) : nullptr;
}

Tween& Tween::ease(Ease ease) {
    if (auto* r = record()) r->ease = ease;
    return *this;
}

Tween& Tween::delay(float seconds) {
    // Once the start has fired the delay is over, so later changes are ignored. Before that, a new
    // delay restarts the countdown in full.
    if (auto* r = record(); r && !r->start_fired) {
        r->delay = std::max(0.f, seconds);
        r->delay_left = r->delay;
    }
    return *this;
}

Tween& Tween::loops(int count, LoopType type) {
    if (auto* r = record()) {
        // Any negative count means forever and 0 is raised to 1, so a tween makes at least one
        // pass.
        r->loops = count < 0 ? kLoopForever : std::max(1, count);
        r->loop_type = type;
    }
    return *this;
}

Tween& Tween::relative(bool on) {
    if (auto* r = record()) r->relative = on;
    return *this;
}

// Only sets a flag; the jump to the given value waits for commit(), so from() can stand anywhere
// in the chain.
Tween& Tween::from(bool on) {
    if (auto* r = record()) r->from = on;
    return *this;
}

Tween& Tween::snapping(bool on) {
    if (auto* r = record()) r->snapping = on;
    return *this;
}

Tween& Tween::on_start(std::function<void()> fn) {
    if (auto* r = record()) r->on_start = std::move(fn);
    return *this;
}

Tween& Tween::on_step_complete(std::function<void()> fn) {
    if (auto* r = record()) r->on_step_complete = std::move(fn);
    return *this;
}

Tween& Tween::on_complete(std::function<void()> fn) {
    if (auto* r = record()) r->on_complete = std::move(fn);
    return *this;
}

Tween& Tween::owner(const Object* owner) {
    if (auto* r = record()) {
        r->owner = owner ? owner->id() : ObjectId{};
        // Kept apart from the id so that a tween that never had an owner can be told from one
        // whose owner no longer exists.
        r->owned = owner != nullptr;
    }
    return *this;
}

Tween& Tween::set_id(std::string id) {
    if (auto* r = record()) r->id = std::move(id);
    return *this;
}

Tween& Tween::append(TweenHandle tween) {
    // The -1 asks add_to_sequence() to work out the place itself. A real insert time is clamped to
    // 0 or more and so can't be mistaken for it.
    if (handle_) manager_->add_to_sequence(handle_, -1, tween, false);
    return *this;
}

Tween& Tween::join(TweenHandle tween) {
    if (handle_) manager_->add_to_sequence(handle_, -1, tween, true);
    return *this;
}

Tween& Tween::insert(float at, TweenHandle tween) {
    if (handle_) manager_->add_to_sequence(handle_, std::max(0.f, at), tween, false);
    return *this;
}

Tween& Tween::append_interval(float seconds) {
    auto* r = record();
    if (r && r->prop == TweenProp::Sequence && !r->started) {
        // The gap counts as the last appended entry: after a sequence ending at 1.0,
        // append_interval(0.5) moves the end to 1.5, while a following join() still lands at 1.0.
        r->seq_last_start = r->seq_end;
        r->seq_end += std::max(0.f, seconds);
    }
    return *this;
}

Tween& Tween::append_callback(std::function<void()> fn) {
    auto* r = record();
    if (r && r->prop == TweenProp::Sequence && !r->started) {
        r->seq_last_start = r->seq_end;
        r->items.push_back({r->seq_end, {}, std::move(fn)});
    }
    return *this;
}

Tween& Tween::insert_callback(float at, std::function<void()> fn) {
    auto* r = record();
    if (r && r->prop == TweenProp::Sequence && !r->started) {
        at = std::max(0.f, at);
        r->items.push_back({at, {}, std::move(fn)});
        // Stretches the timeline to reach the callback but leaves seq_last_start alone, so a later
        // join() still pairs with the entry before it.
        r->seq_end = std::max(r->seq_end, double(at));
    }
    return *this;
}

// ---- Factories ----

TweenManager::TweenManager(Engine& engine) : engine_(engine), rng_state_(kDefaultSeed) {}

TweenManager::~TweenManager() = default;

// Takes a free slot, or grows the pool, and fills in the basics; options follow through the
// builder. `prop` travels as an int because the header doesn't define TweenProp. `end` must hold
// as many floats as the property is wide; sequence() passes null, which relies on a width of 0.
Tween TweenManager::create(int prop, ObjectId target, ObjectId target_object, const float* end,
                           float duration) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        // Records are allocated one by one, so their addresses hold when slots_ grows. A
        // TweenRecord reference stays valid while another tween is created.
        slots_.push_back(std::make_unique<TweenRecord>());
    }
    TweenRecord& r = *slots_[index];
    r.index = index;
    r.in_use = true;
    r.prop = TweenProp(prop);
    r.target = target;
    r.target_object = target_object;
    r.duration = std::max(0.f, duration);
    if (r.prop == TweenProp::Sequence) r.ease = Ease::Linear;  // a timeline plays evenly
    for (int i = 0; i < prop_width(r.prop); ++i) r.given[i] = end[i];
    r.pending_since = advance_count_;
    order_.push_back(index);
    return Tween(*this, {index, r.generation});
}

namespace {

// The returned builder has an empty handle, so a chain written on it still runs, does nothing and
// commits nothing.
Tween refuse(TweenManager& m, const char* what) {
    Log::warning(std::string("tween: ") + what + " on a missing target; nothing will move");
    return Tween(m, {});
}

}  // namespace

Tween TweenManager::create_for(int prop, GameObject* target, std::initializer_list<float> end,
                               float duration, const char* what) {
    if (!target) return refuse(*this, what);
    return create(prop, target->id(), target->id(), end.begin(), duration);
}

Tween TweenManager::move_anchored(GameObject* target, Vec2 to, float duration) {
    return create_for(int(TweenProp::AnchoredPos), target, {to.x, to.y}, duration, "move_anchored");
}
Tween TweenManager::move_anchored_x(GameObject* target, float x, float duration) {
    return create_for(int(TweenProp::AnchoredX), target, {x}, duration, "move_anchored_x");
}
Tween TweenManager::move_anchored_y(GameObject* target, float y, float duration) {
    return create_for(int(TweenProp::AnchoredY), target, {y}, duration, "move_anchored_y");
}
Tween TweenManager::move_world(GameObject* target, Vec2 to, float duration) {
    return create_for(int(TweenProp::WorldPos), target, {to.x, to.y}, duration, "move_world");
}
Tween TweenManager::move_local(GameObject* target, Vec2 to, float duration) {
    return create_for(int(TweenProp::LocalPos), target, {to.x, to.y}, duration, "move_local");
}
Tween TweenManager::scale(GameObject* target, float uniform, float duration) {
    return create_for(int(TweenProp::Scale), target, {uniform, uniform, uniform}, duration,
                      "scale");
}
Tween TweenManager::scale(GameObject* target, Vec3 to, float duration) {
    return create_for(int(TweenProp::Scale), target, {to.x, to.y, to.z}, duration, "scale");
}
Tween TweenManager::scale_x(GameObject* target, float x, float duration) {
    return create_for(int(TweenProp::ScaleX), target, {x}, duration, "scale_x");
}
Tween TweenManager::scale_y(GameObject* target, float y, float duration) {
    return create_for(int(TweenProp::ScaleY), target, {y}, duration, "scale_y");
}

Tween TweenManager::rotate(GameObject* target, Vec3 euler, float duration, RotateMode mode) {
    Tween t =
        create_for(int(TweenProp::Euler), target, {euler.x, euler.y, euler.z}, duration, "rotate");
    // The lookup is null when the target was missing. Otherwise the mode is in place before
    // commit(), since returning `t` hands the builder on to the caller.
    if (TweenRecord* r = lookup(t.handle())) r->rotate_mode = mode;
    return t;
}

Tween TweenManager::color(Graphic* target, Color to, float duration) {
    if (!target) return refuse(*this, "color");
    const float end[] = {to.r, to.g, to.b, to.a};
    // Stores both the graphic's id and its object's id, so kill_target() finds this tween through
    // either one.
    return create(int(TweenProp::Color), target->id(), game_object_of(target), end, duration);
}

Tween TweenManager::fade(Graphic* target, float alpha, float duration) {
    if (!target) return refuse(*this, "fade");
    const float end[] = {alpha};
    return create(int(TweenProp::Alpha), target->id(), game_object_of(target), end, duration);
}

Tween TweenManager::to(const Object* target, std::function<float()> get,
                       std::function<void(float)> set, float end, float duration) {
    const float values[] = {end};
    Tween t = create(int(TweenProp::Float), target ? target->id() : ObjectId{},
                     game_object_of(target), values, duration);
    TweenRecord* r = lookup(t.handle());
    // Records whether a target was given at all; without it, a null target would look the same as
    // one that has been destroyed. No null check is needed on the record, as create() has just
    // made it.
    r->has_target = target != nullptr;
    r->getter = std::move(get);
    r->setter = std::move(set);
    return t;
}

Tween TweenManager::shake_position(GameObject* target, float duration, float strength, int vibrato,
                                   float randomness, bool snapping, bool fade_out) {
    // The zeros only fill the end value slots; the motion is described by the shake fields set
    // below.
    Tween t = create_for(int(TweenProp::ShakeAnchored), target, {0, 0}, duration, "shake_position");
    TweenRecord* r = lookup(t.handle());
    if (!r) return t;
    r->shake_strength = strength;
    r->vibrato = vibrato;
    r->randomness = randomness;
    r->snapping = snapping;
    r->fade_out = fade_out;
    return t;
}

Tween TweenManager::shake_rotation(GameObject* target, float duration, float strength, int vibrato,
                                   float randomness, bool fade_out) {
    Tween t = create_for(int(TweenProp::ShakeEulerZ), target, {0}, duration, "shake_rotation");
    TweenRecord* r = lookup(t.handle());
    if (!r) return t;
    r->shake_strength = strength;
    r->vibrato = vibrato;
    r->randomness = randomness;
    r->fade_out = fade_out;
    return t;
}

Tween TweenManager::sequence() {
    return create(int(TweenProp::Sequence), {}, {}, nullptr, 0);
}

// ---- Bookkeeping ----

TweenRecord* TweenManager::lookup(TweenHandle h) const {
    // The generation check rejects handles to a slot's earlier tenants: after release() moves a
    // slot from generation 7 to 8, a handle holding 7 finds nothing. Dead records are hidden too,
    // even while their slot is still in use.
    if (!h || h.index >= slots_.size()) return nullptr;
    TweenRecord* r = slots_[h.index].get();
    if (!r->in_use || r->dead || r->generation != h.generation) return nullptr;
    return r;
}

TweenHandle TweenManager::handle_of(const TweenRecord& r) const {
    return {r.index, r.generation};
}

void TweenManager::commit(TweenHandle h) {
    TweenRecord* r = lookup(h);
    if (!r || r->committed) return;
    r->committed = true;
    // Sequence children are placed by their sequence's timeline, and a sequence never applies its
    // end value here, even when it is still empty.
    if (r->parent != kNoParent || r->prop == TweenProp::Sequence) return;
    if (r->from) {
        // The target jumps to the "from" value now, not when a delay runs out.
        if (!start_values(*r) || !apply_pass(*r, 0, 0)) return mark_dead(*r);
    }
    // With a delay the end value has to wait, so only tweens with neither length nor delay finish
    // here. The pending flags leave the callbacks for a later tween phase instead of running them
    // inside the caller's statement.
    if (r->duration <= 0 && r->delay <= 0) {
        // Levels set things "at once" with zero-length tweens and read them back straight away.
        if (!r->started && !start_values(*r)) return mark_dead(*r);
        jump_to_end(*r);
        r->pending_complete = true;
        r->pending_steps = true;
        r->pending_since = advance_count_;
    }
}

void TweenManager::add_to_sequence(TweenHandle seq, float at, TweenHandle child, bool join) {
    TweenRecord* s = lookup(seq);
    if (!s || s->prop != TweenProp::Sequence) {
        Log::warning("tween: only a sequence takes appended tweens");
        return;
    }
    if (s->started) {
        Log::warning("tween: a sequence cannot grow once it has started");
        return;
    }
    TweenRecord* c = lookup(child);
    if (!c) return;  // a tween refused for a missing target: the gap stays empty
    if (c == s || c->parent != kNoParent || c->prop == TweenProp::Sequence) {
        Log::warning("tween: a tween plays in one sequence at most, and sequences do not nest");
        return;
    }
    if (c->started) Log::warning("tween: tween added to a sequence after it had already started");
    if (c->loops < 0) {
        // An endless child would have no finite length to add to seq_end.
        Log::warning("tween: a tween inside a sequence cannot loop forever; playing it once");
        c->loops = 1;
    }
    // Example: in an empty sequence, appending a 0.5 s single-pass tween with a 0.2 s delay places
    // it at 0.2 and moves the end to 0.7. A join without delay then also starts at 0.2, while
    // another append starts at 0.7.
    double place = at >= 0 ? at : (join ? s->seq_last_start : s->seq_end);
    place += c->delay;  // inside a sequence, a delay is a gap on the timeline
    c->delay = 0;
    c->delay_left = 0;
    c->parent = s->index;
    // The child's own builder is usually a temporary that dies at the end of the same statement.
    // Marking it committed makes that commit() return early, so a zero-length child doesn't apply
    // its end value ahead of its turn.
    c->committed = true;
    s->items.push_back({place, child, {}});
    // Inserted tweens move this mark as well, so a join() after an insert() runs alongside the
    // inserted tween.
    if (!join) s->seq_last_start = place;
    s->seq_end = std::max(s->seq_end, place + c->total_duration());
}

// Only flags the records; slots and callbacks stay until release(). One level of children is
// enough because sequences do not nest.
void TweenManager::mark_dead(TweenRecord& r) {
    r.dead = true;
    for (const SequenceItem& item : r.items)
        if (TweenRecord* c = lookup(item.child)) c->dead = true;
}

void TweenManager::release(uint32_t index) {
    TweenRecord& r = *slots_[index];
    for (const SequenceItem& item : r.items) {
        if (!item.child || item.child.index >= slots_.size()) continue;
        const TweenRecord& c = *slots_[item.child.index];
        // Compares generations directly instead of using lookup(), which would skip dead children
        // and leave their slots occupied.
        if (c.in_use && c.generation == item.child.generation) release(item.child.index);
    }
    uint32_t generation = r.generation + 1;
    // Generation 0 means "no tween", so a counter that wraps around skips it.
    if (generation == 0) generation = 1;
    r = TweenRecord{};
    r.index = index;
    r.generation = generation;
    free_.push_back(index);
}

// ---- Controls ----

void TweenManager::kill(TweenHandle h, bool complete) {
    TweenRecord* r = lookup(h);
    if (!r) return;
    // A tween inside a sequence is never completed on its own; it is just marked dead.
    if (complete && r->parent == kNoParent) {
        // The parameter hides the method of the same name, hence `this->`. The tween stays alive
        // until its pending completion has run. An endless tween has no completion, so it jumps
        // and is marked dead at once.
        if (r->loops >= 0) return this->complete(h);
        jump_to_end(*r);
    }
    mark_dead(*r);
}

int TweenManager::kill_target(const Object* target, bool complete) {
    if (!target) return 0;
    ObjectId id = target->id();
    int killed = 0;
    for (auto& slot : slots_) {
        TweenRecord& r = *slot;
        if (!r.in_use || r.dead || (r.target != id && r.target_object != id)) continue;
        // Inside a sequence the whole sequence stops: half a sequence would leave the rest
        // fighting over the same object.
        TweenRecord* top = &r;
        while (top->parent != kNoParent) top = slots_[top->parent].get();
        if (top->dead) continue;
        kill(handle_of(*top), complete);
        ++killed;
    }
    return killed;
}

int TweenManager::kill_id(std::string_view id, bool complete) {
    int killed = 0;
    for (auto& slot : slots_) {
        TweenRecord& r = *slot;
        // Tweens inside a sequence are passed over, so an id has to be set on the sequence itself
        // to be found here.
        if (!r.in_use || r.dead || r.parent != kNoParent || r.id != id) continue;
        kill(handle_of(r), complete);
        ++killed;
    }
    return killed;
}

void TweenManager::kill_all() {
    // Sweeps every slot, sequence children included, so mark_dead() has no need to pass the flag
    // down.
    for (auto& slot : slots_)
        if (slot->in_use) slot->dead = true;
}

void TweenManager::pause(TweenHandle h) {
    if (TweenRecord* r = lookup(h); r && r->parent == kNoParent) r->paused = true;
}

void TweenManager::play(TweenHandle h) {
    if (TweenRecord* r = lookup(h); r && r->parent == kNoParent) r->paused = false;
}

void TweenManager::restart(TweenHandle h) {
    TweenRecord* r = lookup(h);
    if (!r || r->parent != kNoParent) return;
    r->pending_complete = false;
    r->pending_steps = false;
    r->paused = false;
    r->completed_loops = 0;
    r->pos = 0;
    r->delay_left = r->delay;
    // Nothing has been captured or moved yet, so resetting the delay and counters is enough.
    if (!r->started) return;
    if (r->prop == TweenProp::Sequence) {
        // Rewinds the children with callbacks off, so going back fires none of them. Item places
        // are never negative, so -1 puts the position before even an item at 0.
        if (render(*r, r->seq_pos, 0, false)) r->seq_pos = -1;
    } else if (!apply_pass(*r, 0, 0)) {
        mark_dead(*r);
    }
}

void TweenManager::complete(TweenHandle h) {
    TweenRecord* r = lookup(h);
    if (!r || r->parent != kNoParent || r->pending_complete || r->loops < 0) return;
    // Start values are captured even when the tween is completed during its delay. If that fails,
    // the tween dies without running its completion.
    if (!r->started && !start_values(*r)) return mark_dead(*r);
    jump_to_end(*r);
    if (r->dead) return;
    r->delay_left = 0;
    r->pending_complete = true;
    r->pending_since = advance_count_;
}

bool TweenManager::is_active(TweenHandle h) const {
    return lookup(h) != nullptr;
}

bool TweenManager::is_playing(TweenHandle h) const {
    const TweenRecord* r = lookup(h);
    // A tween still waiting out its delay counts as playing. One that has jumped to its end and
    // awaits its completion does not, though is_active() still reports it.
    return r && !r->paused && !r->pending_complete;
}

size_t TweenManager::active_count() const {
    size_t n = 0;
    for (uint32_t index : order_) {
        const TweenRecord& r = *slots_[index];
        // create() lists every tween in order_, including those that join a sequence afterwards,
        // so children are filtered out here and a sequence counts as one.
        if (r.in_use && !r.dead && r.parent == kNoParent) ++n;
    }
    return n;
}

}  // namespace wz
