// The trigger pass: a sweep along x, a separating-axis test on the boxes, then buffered delivery.
#include "platform/physics/triggers.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "platform/physics/collider2d.h"
#include "platform/scene/game_object.h"

namespace wz {

namespace {

// Boxes scaled down to (nearly) nothing cannot touch anything.
constexpr float kMinArea = 1e-6f;

enum class ContactKind { Enter, Stay, Exit };

struct Body {
    Ref<Collider2D> ref;
    const GameObject* owner;
    size_t order;  // position among the enabled colliders
    bool is_trigger;
    std::array<Vec2, 4> corners;
    float min_x, max_x, min_y, max_y;
};

struct PairKey {
    uint64_t a, b;
    bool operator==(const PairKey&) const = default;
};

struct PairHash {
    size_t operator()(const PairKey& k) const {
        constexpr uint64_t kMix = 0x9e3779b97f4a7c15ull;
        return std::hash<uint64_t>()(k.a) ^ (std::hash<uint64_t>()(k.b) * kMix);
    }
};

PairKey key_of(ObjectId x, ObjectId y) {
    uint64_t a = x.packed(), b = y.packed();
    return a < b ? PairKey{a, b} : PairKey{b, a};
}

bool being_destroyed(const GameObject* g) {
    for (; g; g = g->parent())
        if (g->destroy_queued()) return true;
    return false;
}

bool present(const Collider2D& c) {
    return c.is_active_and_enabled() && !being_destroyed(c.game_object());
}

float area(const std::array<Vec2, 4>& q) {
    Vec2 u = q[1] - q[0], v = q[3] - q[0];
    return std::fabs(u.x * v.y - u.y * v.x);
}

// Whether the projections of the two quads onto the normal of `edge` are apart. Touching
// boxes (no common area) count as apart.
bool separated_along(Vec2 edge, const std::array<Vec2, 4>& p, const std::array<Vec2, 4>& q) {
    const Vec2 axis{-edge.y, edge.x};
    float p_min = dot(axis, p[0]), p_max = p_min, q_min = dot(axis, q[0]), q_max = q_min;
    for (int i = 1; i < 4; ++i) {
        float dp = dot(axis, p[i]), dq = dot(axis, q[i]);
        p_min = std::min(p_min, dp);
        p_max = std::max(p_max, dp);
        q_min = std::min(q_min, dq);
        q_max = std::max(q_max, dq);
    }
    return p_max <= q_min || q_max <= p_min;
}

// Separating axes: an affine image of a rectangle is a parallelogram, so two edge directions
// per box suffice.
bool overlap(const Body& p, const Body& q) {
    const std::array<Vec2, 4> edges = {p.corners[1] - p.corners[0], p.corners[3] - p.corners[0],
                                       q.corners[1] - q.corners[0], q.corners[3] - q.corners[0]};
    for (Vec2 e : edges)
        if (separated_along(e, p.corners, q.corners)) return false;
    return true;
}

// An object being destroyed hears no exits (it is leaving, and its scripts with it), but it does
// hear an enter or stay found in the same step, even when the other side's handler has just
// destroyed it: it is still there for the rest of the frame.
void deliver(ContactKind kind, Collider2D& self, Collider2D& other) {
    GameObject* g = self.game_object();
    if (!g || !g->active_in_hierarchy()) return;
    if (kind == ContactKind::Exit && being_destroyed(g)) return;
    std::vector<Ref<Component>> receivers;
    for (const auto& c : g->components()) receivers.emplace_back(c.get());
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        if (!c || c->game_object() != g) continue;
        switch (kind) {
            case ContactKind::Enter:
                c->on_trigger_enter(other);
                break;
            case ContactKind::Stay:
                c->on_trigger_stay(other);
                break;
            case ContactKind::Exit:
                c->on_trigger_exit(other);
                break;
        }
    }
}

// Both sides hear of it, each naming the other; either may be gone by the time its turn comes.
void deliver_pair(ContactKind kind, const Ref<Collider2D>& a, const Ref<Collider2D>& b) {
    if (Collider2D* ca = a.get()) {
        if (Collider2D* cb = b.get()) deliver(kind, *ca, *cb);
    }
    if (Collider2D* cb = b.get()) {
        if (Collider2D* ca = a.get()) deliver(kind, *cb, *ca);
    }
}

}  // namespace

TriggerWorld::TriggerWorld(Engine& engine) : engine_(engine) {}
TriggerWorld::~TriggerWorld() = default;

void TriggerWorld::add(Collider2D& collider) {
    Ref<Collider2D> ref(&collider);
    if (std::find(colliders_.begin(), colliders_.end(), ref) == colliders_.end())
        colliders_.push_back(ref);
}

void TriggerWorld::remove(Collider2D& collider) {
    const ObjectId id = collider.id();
    std::erase_if(colliders_, [id](const Ref<Collider2D>& r) { return r.id() == id; });
}

void TriggerWorld::forget(Collider2D& collider) {
    remove(collider);
    const ObjectId id = collider.id();
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& c) {
        if (c.a.id() != id && c.b.id() != id) return false;
        ended.push_back(c);
        return true;
    });
    for (const Contact& c : ended) deliver_pair(ContactKind::Exit, c.a, c.b);
}

bool TriggerWorld::touching(const Collider2D& a, const Collider2D& b) const {
    const PairKey k = key_of(a.id(), b.id());
    return std::any_of(contacts_.begin(), contacts_.end(),
                       [&](const Contact& c) { return key_of(c.a.id(), c.b.id()) == k; });
}

void TriggerWorld::step() {
    std::erase_if(colliders_, [](const Ref<Collider2D>& r) { return !r.get(); });

    std::vector<Body> bodies;
    bodies.reserve(colliders_.size());
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i].get();
        if (!present(*c)) continue;
        Body b{colliders_[i], c->game_object(), i, c->is_trigger, c->world_corners(), 0, 0, 0, 0};
        if (area(b.corners) < kMinArea) continue;
        b.min_x = b.max_x = b.corners[0].x;
        b.min_y = b.max_y = b.corners[0].y;
        for (Vec2 p : b.corners) {
            b.min_x = std::min(b.min_x, p.x);
            b.max_x = std::max(b.max_x, p.x);
            b.min_y = std::min(b.min_y, p.y);
            b.max_y = std::max(b.max_y, p.y);
        }
        bodies.push_back(b);
    }

    // Sweep and prune along x keeps a few hundred colliders far from all-pairs cost.
    std::sort(bodies.begin(), bodies.end(),
              [](const Body& p, const Body& q) { return p.min_x < q.min_x; });
    struct Found {
        size_t first, second;  // enable order, for a stable order of new contacts
        Ref<Collider2D> a, b;
    };
    std::vector<Found> found;
    std::unordered_set<PairKey, PairHash> now;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const Body& p = bodies[i];
        for (size_t j = i + 1; j < bodies.size() && bodies[j].min_x < p.max_x; ++j) {
            const Body& q = bodies[j];
            if (p.owner == q.owner || !(p.is_trigger || q.is_trigger)) continue;
            if (p.max_y <= q.min_y || q.max_y <= p.min_y || !overlap(p, q)) continue;
            // The side enabled first hears of the contact first, from enter to exit.
            const Body& lo = p.order < q.order ? p : q;
            const Body& hi = p.order < q.order ? q : p;
            found.push_back({lo.order, hi.order, lo.ref, hi.ref});
            now.insert(key_of(p.ref.id(), q.ref.id()));
        }
    }

    struct Change {
        ContactKind kind;
        Ref<Collider2D> a, b;
    };
    std::vector<Change> exits, enters, stays;
    std::unordered_set<PairKey, PairHash> before;
    std::vector<Contact> kept;
    for (const Contact& c : contacts_) {
        const PairKey k = key_of(c.a.id(), c.b.id());
        before.insert(k);
        if (now.count(k)) {
            stays.push_back({ContactKind::Stay, c.a, c.b});
            kept.push_back(c);
        } else {
            exits.push_back({ContactKind::Exit, c.a, c.b});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    for (const Found& f : found) {
        if (before.count(key_of(f.a.id(), f.b.id()))) continue;
        enters.push_back({ContactKind::Enter, f.a, f.b});
        kept.push_back({f.a, f.b});
    }
    contacts_ = std::move(kept);

    for (const auto* list : {&exits, &enters, &stays})
        for (const Change& ch : *list) deliver_pair(ch.kind, ch.a, ch.b);
}

}  // namespace wz
