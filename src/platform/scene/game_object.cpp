// Scene-tree operations: activation, re-parenting, sibling order, lookups and components.
#include "platform/scene/game_object.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace wz {

// Keeps the object tree and its activation state consistent. Each object owns its children and
// components, while parent and scene are plain back pointers. Toggling the active flag or changing
// parent ends in one activation refresh, which compares the new state with the stored one,
// delivers component calls and then descends into the children. Those calls run handlers that may
// change the tree again, so flags are set before handlers run and walks use snapshots.
GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Children and components go with their object; the scene has already delivered on_destroy.
GameObject::~GameObject() {
    // Children go first, while this object's own components still exist.
    children_.clear();
    components_.clear();
}

void GameObject::set_active(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    refresh_activation();
}

// Awake runs once, on the first activation, even for a disabled component. The enabled and active
// flags are read after it because awake() may change them, and enable_sent_ is set before
// on_enable() so a nested call cannot send it twice.
void GameObject::activate_component(Component& c) {
    if (c.destroy_queued_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    if (c.enabled_ && active_in_hierarchy_ && !c.enable_sent_) {
        c.enable_sent_ = true;
        c.on_enable();
        if (!c.started_ && scene_) scene_->queue_start(&c);
    }
}

// The flag pairs the calls: on_disable goes only to a component that got on_enable, and only once
// for each.
void GameObject::deactivate_component(Component& c) {
    if (c.enable_sent_) {
        c.enable_sent_ = false;
        c.on_disable();
    }
}

void GameObject::refresh_activation() {
    // Without a parent only the scene's root counts as active, so a tree outside a scene gets no
    // lifecycle calls.
    bool parent_active = parent_ ? parent_->active_in_hierarchy_ : (scene_ && this == scene_->root());
    bool now = parent_active && active_self_;
    // No change here means none below, so the subtree is not walked.
    if (now == active_in_hierarchy_) return;
    active_in_hierarchy_ = now;
    // Handlers may change the tree while we walk it, so iterate over snapshots and re-check.
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (active_in_hierarchy_ != now) return;  // a handler flipped us back; it delivered its own calls
        if (now) activate_component(*c);
        else deactivate_component(*c);
    }
    for (GameObject* ch : children()) {
        // A child that a handler moved elsewhere was already refreshed by its own set_parent().
        if (ch->parent_ == this) ch->refresh_activation();
    }
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

int GameObject::sibling_index() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return int(i);
    return 0;
}

void GameObject::set_sibling_index(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int from = sibling_index();
    // Clamping lets callers pass an oversized index to mean last, as set_as_last_sibling() does.
    int to = std::clamp(index, 0, int(sib.size()) - 1);
    if (from == to) return;
    auto self = std::move(sib[from]);
    sib.erase(sib.begin() + from);
    // The index counts positions after the removal: moving A to 2 in A B C D gives B C A D.
    sib.insert(sib.begin() + to, std::move(self));
    RectTransform::invalidate_all();
}

// Ownership passes to the caller, and dropping the result destroys the object. The scene pointer
// and active state are left alone; set_parent() updates them afterwards.
std::unique_ptr<GameObject> GameObject::detach() {
    if (!parent_) return nullptr;
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
    if (it == sib.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    sib.erase(it);
    parent_ = nullptr;
    return self;
}

bool GameObject::is_descendant_of(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void GameObject::set_scene_recursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->set_scene_recursive(scene);
}

void GameObject::set_parent(GameObject* new_parent, bool keep_world) {
    if (!new_parent && scene_) new_parent = scene_->root();
    if (!new_parent || new_parent == parent_) return;
    // A cycle would cut the subtree off from the root and leave it owning itself.
    if (new_parent == this || new_parent->is_descendant_of(this)) {
        Log::error("scene: cannot move " + path() + " under its own descendant " + new_parent->path());
        return;
    }
    // Read before detaching, since world values depend on the old chain of parents.
    Vec2 world = rect_.world_position();
    Vec3 scale = rect_.lossy_scale();
    float world_z = rect_.world_euler_z();
    auto self = detach();
    if (!self) return;
    new_parent->children_.push_back(std::move(self));
    parent_ = new_parent;
    // Must precede refresh_activation(), which queues start() on the scene stored here.
    if (scene_ != new_parent->scene_) set_scene_recursive(new_parent->scene_);
    RectTransform::invalidate_all();
    if (keep_world) {
        // Keep what the player sees: position, turn and size on the screen.
        Vec3 ps = new_parent->rect().lossy_scale();
        auto safe_div = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5; under a parent scale
        // near zero the world value is used undivided.
        rect_.set_local_scale({safe_div(scale.x, ps.x), safe_div(scale.y, ps.y), safe_div(scale.z, ps.z)});
        Vec3 e = rect_.local_euler();
        // Adds the turn lost in the move: world 30 under a parent turned 45 first reads 75, so a
        // local 30 becomes 30 + 30 - 75 = -15.
        rect_.set_local_euler({e.x, e.y, e.z + world_z - rect_.world_euler_z()});
        rect_.set_world_position(world);
    }
    // Comes last so that handlers see the final parent, scene and placement.
    refresh_activation();
}

// An empty path returns this object. Each step takes the first live child of that name and never
// backs up, so "A/B" fails when B sits only under a second A.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : cur->children_)
            if (c->name_ == part && !c->destroy_queued_) { next = c.get(); break; }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

GameObject* GameObject::find_descendant(std::string_view name, bool include_inactive) const {
    for (const auto& c : children_) {
        // Skipping a child skips its whole subtree too.
        if (c->destroy_queued_ || (!include_inactive && !c->active_in_hierarchy_)) continue;
        if (c->name_ == name) return c.get();
        if (GameObject* g = c->find_descendant(name, include_inactive)) return g;
    }
    return nullptr;
}

std::string GameObject::path() const {
    std::string p = name_;
    // Stops short of the topmost ancestor: Leaf under Child under Root gives "Child/Leaf", the
    // form find() takes when called on Root.
    for (const GameObject* o = parent_; o && o->parent_; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

Component* GameObject::add_component(const TypeInfo& type) {
    if (!type.create) {
        Log::error("scene: component type " + type.name + " cannot be created");
        return nullptr;
    }
    return attach(type.create());
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before activation, because awake() may already ask for its object or scene. On an
    // inactive object awake() waits for refresh_activation().
    c->owner_ = this;
    components_.push_back(std::move(component));
    if (active_in_hierarchy_) activate_component(*c);
    return c;
}

Component* GameObject::get_component(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (!c->destroy_queued_ && c->type().is_a(type)) return c.get();
    return nullptr;
}

}  // namespace wz
