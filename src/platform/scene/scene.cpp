// Scene lifecycle: cloning with reference remapping, start/update phases and end-of-frame destroys.
#include "platform/scene/scene.h"

#include <unordered_map>

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"

namespace wz {

// Owns two object trees, the drawn one and the inactive templates, and drives component lifecycle
// over them. New objects and clones are linked to scene and parent first and activated last.
// Starts and destroys are queued as Refs, which read as null once their target is gone, and are
// worked off in batches until none remain. The update phases walk a snapshot of the active
// components and check each again before calling it. That relies on flush_destroys() running
// outside those walks, since it frees objects the snapshot points to.
Scene::Scene(Engine* engine, Vec2 screen_size)
    : engine_(engine), screen_size_(screen_size),
      root_(std::make_unique<GameObject>("Root")),
      templates_(std::make_unique<GameObject>("Templates")) {
    // With anchors and pivot at zero, size_delta is the whole size and the rectangle starts at the
    // screen's bottom-left corner, so top-level objects anchor against the screen.
    for (GameObject* g : {root_.get(), templates_.get()}) {
        g->scene_ = this;
        g->rect().set_anchors({0, 0}, {0, 0});
        g->rect().set_pivot({0, 0});
        g->rect().set_size_delta(screen_size);
    }
    templates_->active_self_ = false;
    root_->refresh_activation();
}

Scene::~Scene() {
    // Quitting still says goodbye to every component, so class-wide registrations get undone.
    teardown(root_.get());
    // Both trees are torn down before either is freed, so an on_destroy handler in one can still
    // reach objects in the other.
    teardown(templates_.get());
    root_.reset();
    templates_.reset();
}

void Scene::teardown(GameObject* object) {
    // Disable first, then say goodbye: on_destroy of a component never sees a live sibling tree.
    object->active_self_ = false;
    object->refresh_activation();
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        for (auto& c : g->components_) {
            if (c->destroy_queued_) continue;
            // Marked before the call, so a handler that destroys its own component does not queue
            // it again, and a second teardown skips it.
            c->destroy_queued_ = true;
            if (c->awoken_) c->on_destroy();
        }
        for (auto& ch : g->children_) stack.push_back(ch.get());
    }
}

void Scene::set_screen_size(Vec2 size) {
    screen_size_ = size;
    root_->rect().set_size_delta(size);
    templates_->rect().set_size_delta(size);
}

GameObject* Scene::create(std::string name, GameObject* parent) {
    if (!parent) parent = root_.get();
    auto obj = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = obj.get();
    raw->scene_ = this;
    raw->parent_ = parent;
    parent->children_.push_back(std::move(obj));
    // Linking a child touches no rect field, so the epoch has to be bumped by hand.
    RectTransform::invalidate_all();
    raw->refresh_activation();
    return raw;
}

namespace {

// Copies one object and its components; instantiate() walks the children. Each old id is recorded
// with its new one for the later remap.
std::unique_ptr<GameObject> copy_tree(const GameObject& src, GameObject* parent, Scene* scene,
                                      std::unordered_map<uint64_t, ObjectId>& map,
                                      std::vector<Component*>& copies) {
    auto go = std::make_unique<GameObject>(src.name());
    go->set_tag(src.tag());
    go->rect().copy_from(src.rect());
    map[src.id().packed()] = go->id();
    for (const auto& c : src.components()) {
        auto copy = c->clone();
        map[c->id().packed()] = copy->id();
        copies.push_back(copy.get());
        go->attach(std::move(copy));  // not active yet, so no lifecycle calls happen here
    }
    return go;
}

}  // namespace

GameObject* Scene::instantiate(const GameObject& original, GameObject* parent) {
    if (!parent) parent = root_.get();
    std::unordered_map<uint64_t, ObjectId> map;
    std::vector<Component*> copies;

    // Build the copy detached and inactive, then remap, then attach: lifecycle calls only see
    // a complete, correctly wired subtree.
    struct Pending {
        const GameObject* src;
        GameObject* dst;
    };
    auto top = copy_tree(original, nullptr, this, map, copies);
    top->active_self_ = original.active_self();
    std::vector<Pending> stack{{&original, top.get()}};
    while (!stack.empty()) {
        Pending p = stack.back();
        stack.pop_back();
        for (GameObject* sc : p.src->children()) {
            // A skipped child gets no map entry, so references to it keep pointing at the
            // original.
            if (sc->destroy_queued()) continue;
            auto child = copy_tree(*sc, p.dst, this, map, copies);
            child->active_self_ = sc->active_self();
            child->parent_ = p.dst;
            GameObject* raw = child.get();
            p.dst->children_.push_back(std::move(child));
            stack.push_back({sc, raw});
        }
    }

    // Ids outside the copied subtree come back unchanged, so a clone shares outside objects with
    // its original.
    auto remap = [&map](ObjectId id) {
        auto it = map.find(id.packed());
        return it == map.end() ? id : it->second;
    };
    // Runs once the whole subtree is copied, because a component may refer to an object deeper
    // down. If child 7 was copied as 12, a field holding 7 becomes 12.
    for (Component* c : copies) {
        c->type().for_each_field([&](const FieldInfo& f) {
            if (f.kind == ValueKind::Event) {
                f.event(*c)->remap(remap);
            } else if (f.kind == ValueKind::Object || f.kind == ValueKind::Component) {
                Value v = f.get(*c);
                if (auto id = v.as<ObjectId>()) f.set(*c, Value(remap(*id)));
            } else if (f.kind == ValueKind::List && (f.element_kind == ValueKind::Object ||
                                                     f.element_kind == ValueKind::Component)) {
                Value v = f.get(*c);
                for (auto& e : v.list)
                    if (auto id = e.as<ObjectId>()) e = Value(remap(*id));
                f.set(*c, v);
            }
        });
    }

    top->set_name(original.name() + "(Clone)");
    GameObject* raw = top.get();
    raw->parent_ = parent;
    // The copies carry no scene until here, and must have it before activation starts their
    // lifecycle calls.
    raw->set_scene_recursive(this);
    parent->children_.push_back(std::move(top));
    RectTransform::invalidate_all();
    raw->refresh_activation();
    return raw;
}

void Scene::destroy(GameObject* object) {
    if (!object || object == root_.get() || object == templates_.get() || object->destroy_queued_)
        return;
    // Set at once, so repeated calls queue the object once and instantiate() leaves it out of
    // clones.
    object->destroy_queued_ = true;
    pending_destroy_objects_.push_back(object);
}

void Scene::destroy(Component* component) {
    if (!component || component->destroy_queued_) return;
    // The flag is left unset here, because flush_destroys() takes a flagged component as already
    // handled and would skip its on_destroy. Duplicate entries are sorted out there.
    pending_destroy_components_.push_back(component);
}

// A path is resolved first and its result then checked, so an inactive match gives null without
// trying another object.
GameObject* Scene::find(std::string_view name_or_path) const {
    if (name_or_path.find('/') != std::string_view::npos) {
        GameObject* g = root_->find(name_or_path);
        return g && g->active_in_hierarchy() ? g : nullptr;
    }
    return root_->find_descendant(name_or_path, false);
}

void Scene::collect_active(std::vector<Component*>& out) const {
    out.clear();
    std::vector<const GameObject*> stack{root_.get()};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        if (!g->active_in_hierarchy_) continue;
        for (const auto& c : g->components_)
            if (c->enabled_ && !c->destroy_queued_) out.push_back(c.get());
        // Pushed in reverse so that the first child is popped first: children A and B come out as
        // A, A's subtree, then B.
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
}

// Uses its own list, so nested calls do not disturb each other. A component disabled by an earlier
// call of fn is still visited.
void Scene::for_each_active_component(const std::function<void(Component&)>& fn) const {
    std::vector<Component*> list;
    collect_active(list);
    for (Component* c : list) fn(*c);
}

void Scene::queue_start(Component* component) { pending_start_.push_back(component); }

void Scene::run_starts() {
    // Starts may create objects whose starts then run in the same pass.
    while (!pending_start_.empty()) {
        auto batch = std::move(pending_start_);
        pending_start_.clear();
        for (auto& ref : batch) {
            Component* c = ref.get();
            // An entry that is inactive now is dropped, not kept for the next pass.
            if (!c || c->started_ || !c->is_active_and_enabled()) continue;
            c->started_ = true;
            c->start();
        }
    }
}

// Raw pointers are safe for the whole frame because nothing is freed before flush_destroys.
void Scene::run_updates(float dt) {
    collect_active(scratch_);
    // Copied because a phase run from inside an update would refill scratch_ under the loop.
    // Components added meanwhile wait for the next walk.
    auto list = scratch_;
    for (Component* c : list)
        if (c->started_ && c->is_active_and_enabled()) c->update(dt);
}

void Scene::run_late_updates(float dt) {
    collect_active(scratch_);
    auto list = scratch_;
    for (Component* c : list)
        if (c->started_ && c->is_active_and_enabled()) c->late_update(dt);
}

// Unlike the updates, this also reaches components that have not started yet.
void Scene::broadcast_focus(bool focused) {
    collect_active(scratch_);
    auto list = scratch_;
    for (Component* c : list)
        if (c->is_active_and_enabled()) c->on_application_focus(focused);
}

void Scene::destroy_now(GameObject* object) {
    teardown(object);
    // Holds the detached subtree until the function returns, which is when it is freed.
    auto owned = object->detach();
    RectTransform::invalidate_all();
}

void Scene::flush_destroys() {
    // on_destroy handlers may destroy more; keep going until nothing is left.
    while (!pending_destroy_objects_.empty() || !pending_destroy_components_.empty()) {
        auto comps = std::move(pending_destroy_components_);
        pending_destroy_components_.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c || c->destroy_queued_) continue;
            GameObject* owner = c->owner_;
            // Deactivation comes while the component is still unmarked and attached; only after
            // on_destroy does the erase free it.
            owner->deactivate_component(*c);
            c->destroy_queued_ = true;
            if (c->awoken_) c->on_destroy();
            std::erase_if(owner->components_, [c](auto& p) { return p.get() == c; });
        }
        auto objs = std::move(pending_destroy_objects_);
        pending_destroy_objects_.clear();
        // If a parent and its child were both queued, destroying the parent frees the child too,
        // and the child's Ref then gives null.
        for (auto& ref : objs)
            if (GameObject* g = ref.get()) destroy_now(g);
    }
}

// Counts the root itself and inactive objects, but not templates, so an empty scene gives 1.
size_t Scene::object_count() const {
    size_t n = 0;
    std::vector<const GameObject*> stack{root_.get()};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        ++n;
        for (auto& c : g->children_) stack.push_back(c.get());
    }
    return n;
}

}  // namespace wz
