// A control's event (a click, a drag move, a value change): listeners added in code and bindings
// to named handlers set by layouts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/handle.h"
#include "platform/reflect/value.h"

namespace wz {

class Component;

// A layout's binding of an event to a handler of a component, optionally with a fixed argument.
struct EventBinding {
    Ref<Component> target;
    std::string handler;
    Value argument;
    bool has_argument = false;
};

using ListenerId = uint64_t;

class Event {
public:
    using Listener = std::function<void(const Value&)>;

    // `dynamic_kind` is what the event passes to handlers that take the event's own argument
    // (the dragged object, a slider's value); None for events that pass nothing.
    explicit Event(ValueKind dynamic_kind = ValueKind::None) : dynamic_kind_(dynamic_kind) {}
    // A copy keeps the layout's bindings but not listeners added in code, as cloning a layout does.
    Event(const Event& other) : dynamic_kind_(other.dynamic_kind_), bindings_(other.bindings_) {}
    Event& operator=(const Event& other) {
        dynamic_kind_ = other.dynamic_kind_;
        bindings_ = other.bindings_;
        listeners_.clear();
        return *this;
    }

    ValueKind dynamic_kind() const { return dynamic_kind_; }

    // A listener with an owner is dropped once the owner is gone.
    ListenerId add_listener(Listener fn, const Object* owner = nullptr);
    ListenerId add_listener(std::function<void()> fn, const Object* owner = nullptr);
    void remove_listener(ListenerId id);
    // Removes code listeners and layout bindings alike, so a script can replace what a control does.
    void remove_all_listeners();

    void add_binding(EventBinding binding) { bindings_.push_back(std::move(binding)); }
    const std::vector<EventBinding>& bindings() const { return bindings_; }
    size_t listener_count() const { return listeners_.size(); }

    // Calls bindings in layout order, then listeners in the order they were added. Listeners
    // added or removed meanwhile take effect from the next invoke.
    void invoke(const Value& argument = {});

    // Points bindings at the copies after a subtree was cloned.
    void remap(const std::function<ObjectId(ObjectId)>& map);

private:
    struct Entry {
        ListenerId id;
        ObjectId owner;
        bool owned;
        Listener fn;
    };

    ValueKind dynamic_kind_;
    std::vector<EventBinding> bindings_;
    std::vector<Entry> listeners_;
    static inline ListenerId next_id_ = 1;
};

// Calls a reflected handler by name with a value; false when the component has no such handler.
bool call_handler(Component& target, std::string_view handler, const Value& argument);

}  // namespace wz
