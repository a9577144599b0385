// The scene: the tree of live objects, templates, clones, deferred destroys and the frame phases.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"

namespace wz {

class Engine;

class Scene {
public:
    Scene(Engine* engine, Vec2 screen_size);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine* engine() const { return engine_; }
    Vec2 screen_size() const { return screen_size_; }
    void set_screen_size(Vec2 size);

    // The drawn tree; top-level objects are its children and it covers the screen.
    GameObject* root() const { return root_.get(); }
    // Never active: layouts loaded as templates wait here to be cloned.
    GameObject* templates() const { return templates_.get(); }

    GameObject* create(std::string name, GameObject* parent = nullptr);
    // Deep copy of `original` under `parent` (root when null), keeping its local placement. The
    // copy's references into its own subtree point at the copies; the name gets "(Clone)".
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Destruction happens at the end of the frame; until then the object is still there.
    void destroy(GameObject* object);
    void destroy(Component* component);

    // An active object by name or "A/B" path from the top level, in tree order.
    GameObject* find(std::string_view name_or_path) const;
    template <class T>
    T* find_component() const {
        return root_->get_component_in_children<T>(false);
    }
    template <class T>
    std::vector<T*> find_components() const {
        return root_->get_components_in_children<T>(false);
    }
    // Every live active-and-enabled component, in tree order.
    void for_each_active_component(const std::function<void(Component&)>& fn) const;

    // Frame phases, in the order Engine::step runs them.
    void run_starts();
    void run_updates(float dt);
    void run_late_updates(float dt);
    void flush_destroys();
    void broadcast_focus(bool focused);

    void queue_start(Component* component);
    size_t object_count() const;

private:
    void collect_active(std::vector<Component*>& out) const;
    void destroy_now(GameObject* object);
    void teardown(GameObject* object);

    Engine* engine_;
    Vec2 screen_size_;
    std::unique_ptr<GameObject> root_;
    std::unique_ptr<GameObject> templates_;
    std::vector<Ref<Component>> pending_start_;
    std::vector<Ref<GameObject>> pending_destroy_objects_;
    std::vector<Ref<Component>> pending_destroy_components_;
    mutable std::vector<Component*> scratch_;
};

}  // namespace wz
