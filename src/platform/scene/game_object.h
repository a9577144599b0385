// A node of the scene tree: name, active flag, ordered children (draw order), rect and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/handle.h"
#include "platform/scene/component.h"
#include "platform/scene/rect_transform.h"

namespace wz {

class Scene;
struct TypeInfo;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool active);
    bool destroy_queued() const { return destroy_queued_; }

    GameObject* parent() const { return parent_; }
    size_t child_count() const { return children_.size(); }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // A snapshot, safe to iterate while the tree changes.
    std::vector<GameObject*> children() const;
    int sibling_index() const;
    void set_sibling_index(int index);
    void set_as_first_sibling() { set_sibling_index(0); }
    void set_as_last_sibling() { set_sibling_index(int(1u << 30)); }
    // Moves this object under `parent` (the scene's root when null), as the last child. With
    // `keep_world` its screen position stays; otherwise its local placement does.
    void set_parent(GameObject* parent, bool keep_world = true);
    bool is_descendant_of(const GameObject* ancestor) const;

    // A descendant by relative path "A/B/C" (children by name at each step), or nullptr.
    GameObject* find(std::string_view path) const;
    // The first descendant with this name, depth-first in sibling order.
    GameObject* find_descendant(std::string_view name, bool include_inactive = true) const;
    // "Root/Child/Leaf", for messages.
    std::string path() const;

    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }
    Scene* scene() const { return scene_; }

    template <class T>
    T* add_component() {
        return static_cast<T*>(attach(std::make_unique<T>()));
    }
    Component* add_component(const TypeInfo& type);
    Component* attach(std::unique_ptr<Component> component);

    template <class T>
    T* get_component() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroy_queued_) return t;
        return nullptr;
    }
    Component* get_component(const TypeInfo& type) const;
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroy_queued_) out.push_back(t);
        return out;
    }
    template <class T>
    T* get_component_in_parent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->get_component<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy_) return nullptr;
        if (T* t = get_component<T>()) return t;
        for (const auto& ch : children_)
            if (T* t = ch->get_component_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        collect<T>(out, include_inactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Component;

    template <class T>
    void collect(std::vector<T*>& out, bool include_inactive) const {
        if (!include_inactive && !active_in_hierarchy_) return;
        for (T* t : get_components<T>()) out.push_back(t);
        for (const auto& ch : children_) ch->template collect<T>(out, include_inactive);
    }
    // Recomputes active-in-hierarchy from the parent and delivers the lifecycle calls it implies.
    void refresh_activation();
    void activate_component(Component& c);
    void deactivate_component(Component& c);
    void set_scene_recursive(Scene* scene);
    std::unique_ptr<GameObject> detach();

    std::string name_;
    std::string tag_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = false;
    bool destroy_queued_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_{this};
};

}  // namespace wz
