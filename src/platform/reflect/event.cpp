// Event dispatch: bindings resolved by name on every call, so a destroyed target simply drops out.
#include "platform/reflect/event.h"

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"

namespace wz {

// The id counter is shared by all events, so an id from one event matches no listener of another.
// The owner is kept as an id, which can be looked up after the object is gone.
ListenerId Event::add_listener(Listener fn, const Object* owner) {
    ListenerId id = next_id_++;
    listeners_.push_back({id, owner ? owner->id() : ObjectId{}, owner != nullptr, std::move(fn)});
    return id;
}

ListenerId Event::add_listener(std::function<void()> fn, const Object* owner) {
    return add_listener([fn = std::move(fn)](const Value&) { fn(); }, owner);
}

void Event::remove_listener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void Event::remove_all_listeners() {
    listeners_.clear();
    bindings_.clear();
}

bool call_handler(Component& target, std::string_view handler, const Value& argument) {
    const HandlerInfo* h = target.type().handler(handler);
    if (!h) return false;
    h->call(target, argument);
    return true;
}

void Event::invoke(const Value& argument) {
    // Snapshots keep the dispatch stable while handlers add, remove or destroy things.
    auto bindings = bindings_;
    for (const auto& b : bindings) {
        Component* target = b.target.get();
        if (!target) continue;
        const HandlerInfo* h = target->type().handler(b.handler);
        if (!h) {
            Log::error("event: " + target->type().name + " has no handler " + b.handler);
            continue;
        }
        // A fixed argument from the layout wins. A handler that takes nothing also gets the
        // binding's own value; otherwise the event's argument is passed on.
        h->call(*target, b.has_argument || h->arg == ValueKind::None ? b.argument : argument);
    }
    std::erase_if(listeners_, [](const Entry& e) { return e.owned && !ObjectDB::get(e.owner); });
    auto listeners = listeners_;
    for (const auto& e : listeners) {
        // Checked again because a binding or an earlier listener in this same dispatch may have
        // destroyed the owner.
        if (e.owned && !ObjectDB::get(e.owner)) continue;
        e.fn(argument);
    }
}

void Event::remap(const std::function<ObjectId(ObjectId)>& map) {
    for (auto& b : bindings_) {
        b.target = Ref<Component>(map(b.target.id()));
        // A fixed argument that refers to an object is mapped too, or the clone's handler would be
        // handed the original object.
        if (auto id = b.argument.as<ObjectId>()) b.argument = Value(map(*id));
    }
}

}  // namespace wz
