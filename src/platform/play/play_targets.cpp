// Target lookup for play scripts: fields of live components, controls bound to handlers, names.
#include "platform/play/play_targets.h"

#include <functional>
#include <vector>

#include "platform/engine.h"
#include "platform/play/play_host.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace wz {
namespace {

// The event a button raises on a click; a binding of it is what "the control that calls H" means
// first, before any other event.
constexpr const char* kClickEventField = "on_click";

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Builds a success: `error` stays empty, which is what ok() tests. `object` must not be null,
// since its rect is read here. The point is worked out once, so it does not follow an object that
// moves afterwards.
ResolvedTarget found(GameObject* object) {
    ResolvedTarget r;
    r.object = object;
    r.point = screen_centre(*object);
    return r;
}

// `why` must not be empty, because ok() looks at nothing but the error text.
ResolvedTarget failure(std::string why) {
    ResolvedTarget r;
    r.error = std::move(why);
    return r;
}

// Turns an object or component reference into the game object a finger can aim at. A component's
// id leads to the object it sits on. Null means the value holds no id or its target no longer
// resolves; resolve_member reports both as an empty field.
GameObject* object_of(const Value& v, ValueKind kind) {
    const ObjectId* id = v.as<ObjectId>();
    if (!id) return nullptr;
    if (kind == ValueKind::Component) {
        Component* c = Ref<Component>(*id).get();
        return c ? c->game_object() : nullptr;
    }
    return Ref<GameObject>(*id).get();
}

// The control whose event the layout binds to `handler` of `owner`: a click first, then any.
GameObject* control_bound_to(Scene& scene, const Component& owner, const std::string& handler) {
    // The first control bound through some other event is only remembered, since a click binding
    // may still turn up later in the walk. Once a click is found, the early returns skip the
    // remaining components and fields. Only active components are visited, so a control that is
    // switched off is not found.
    GameObject* any_event = nullptr;
    GameObject* click = nullptr;
    scene.for_each_active_component([&](Component& c) {
        if (click) return;
        c.type().for_each_field([&](const FieldInfo& f) {
            if (click || f.kind != ValueKind::Event || !f.event) return;
            for (const EventBinding& b : f.event(c)->bindings()) {
                if (b.target.get() != &owner || b.handler != handler) continue;
                if (f.name == kClickEventField)
                    click = c.game_object();
                else if (!any_event)
                    any_event = c.game_object();
            }
        });
    });
    return click ? click : any_event;
}

// What a field or handler named `name` of `component` points at, or why nothing.
ResolvedTarget resolve_member(Scene& scene, Component& component, const std::string& owner_desc,
                              const PlayTarget& target) {
    // Fields are tried before handlers, so a name that is both resolves as the field.
    const TypeInfo& type = component.type();
    // Used in messages only: name `slots` with index 2 reads `slots[2]`, and index -1 leaves the
    // plain name.
    const std::string member =
        target.index >= 0 ? target.name + "[" + std::to_string(target.index) + "]" : target.name;
    if (const FieldInfo* f = type.field(target.name)) {
        // A field without a getter has no value to read, so this must come before the call to
        // `get` below.
        if (!f->get)
            return failure(owner_desc + "'s field " + quoted(target.name) +
                           " is an event, not an object");
        Value v = f->get(component);
        ValueKind kind = f->kind;
        if (kind == ValueKind::List) {
            if (target.index < 0)
                return failure(owner_desc + "'s field " + quoted(target.name) +
                               " is a list: name one of it as " + target.text + "[i]");
            // The index is known not to be negative here, so the cast cannot wrap. With 3 entries,
            // [2] is the last that passes and [3] fails.
            if (size_t(target.index) >= v.list.size())
                return failure(owner_desc + "'s field " + quoted(target.name) + " has " +
                               std::to_string(v.list.size()) + " entries, so no " + member);
            // The element is copied out first because it lives inside `v`: assigning it to `v`
            // directly would overwrite the list being read from.
            Value element = v.list[size_t(target.index)];
            v = element;
            kind = f->element_kind;
        } else if (target.index >= 0) {
            return failure(owner_desc + "'s field " + quoted(target.name) +
                           " is not a list, so it has no [" + std::to_string(target.index) + "]");
        }
        // For a list, `kind` is by now the kind of its elements, so one check covers plain fields
        // and list entries alike.
        if (kind != ValueKind::Object && kind != ValueKind::Component)
            return failure(owner_desc + "'s field " + quoted(target.name) + " is of kind " +
                           kind_name(kind) + ", not an object");
        GameObject* object = object_of(v, kind);
        if (!object) return failure(owner_desc + "'s field " + quoted(member) + " is empty");
        return found(object);
    }
    // A handler is no object itself, so the target becomes the control that would call it: tapping
    // `@close` taps whatever is bound to `close`.
    if (type.handler(target.name)) {
        if (GameObject* control = control_bound_to(scene, component, target.name))
            return found(control);
        return failure("no control on screen is bound to " + owner_desc + "'s handler " +
                       quoted(target.name));
    }
    return failure(owner_desc + " (" + type.name + ") has no field or handler " +
                   quoted(target.name));
}

// Every descendant of `root` named `name` (and root itself), active ones first, in tree order.
std::vector<GameObject*> named(GameObject& root, const std::string& name) {
    // One walk fills two lists, which are then joined, so each half keeps tree order while active
    // objects come first.
    std::vector<GameObject*> active, inactive;
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        // Leaves out the whole subtree of an object waiting to be destroyed, as it would be gone
        // by the time a finger reached it.
        if (g.destroy_queued()) return;
        if (g.name() == name) (g.active_in_hierarchy() ? active : inactive).push_back(&g);
        for (size_t i = 0; i < g.child_count(); ++i) walk(*g.child(i));
    };
    walk(root);
    active.insert(active.end(), inactive.begin(), inactive.end());
    return active;
}

// A name or an A/B/C path anywhere under `root`: the path's first part may sit at any depth.
GameObject* find_by_name(GameObject& root, const std::string& path) {
    // `A/B/C` splits into `A` and `B/C`. Without a slash, substr takes the whole path as the first
    // part and the rest is empty.
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    GameObject* fallback = nullptr;
    // Several objects may share the first name, so one that lacks the rest of the path does not
    // end the search. Activity is checked again on the final object, because an active `A` can
    // hold an inactive `B`. The first inactive match is returned only when no active one exists.
    for (GameObject* candidate : named(root, first)) {
        GameObject* g = rest.empty() ? candidate : candidate->find(rest);
        if (!g) continue;
        if (g->active_in_hierarchy()) return g;
        if (!fallback) fallback = g;
    }
    return fallback;
}

// Takes the first match in the scene's walk order; is_a does the matching, not a comparison of
// type names.
Component* first_live_component(Scene& scene, const TypeInfo& info) {
    Component* first = nullptr;
    scene.for_each_active_component([&](Component& c) {
        if (!first && c.type().is_a(info)) first = &c;
    });
    return first;
}

ResolvedTarget resolve_name(Engine& engine, PlayHost& host, const std::string& name) {
    // A match in the level wins even when it is inactive and the wider scene holds an active
    // object of that name.
    if (GameObject* level = host.level_root(engine))
        if (GameObject* g = find_by_name(*level, name)) return found(g);
    if (GameObject* g = find_by_name(*engine.scene().root(), name)) return found(g);
    return failure("no object named " + quoted(name) + " in the level on screen or the scene");
}

}  // namespace

// The centre is taken in the object's own space and then put through its world transform, so
// placement inherited from parents counts.
Vec2 screen_centre(const GameObject& object) {
    const RectTransform& rt = object.rect();
    return rt.local_to_world().apply(rt.rect().center());
}

ResolvedTarget resolve_play_target(Engine& engine, PlayHost& host, const PlayTarget& target) {
    switch (target.kind) {
        case PlayTarget::Kind::None:
            return failure("no target");
        // A point succeeds with a null `object`, so callers must test ok(), not the pointer.
        case PlayTarget::Kind::Point: {
            ResolvedTarget r;
            r.point = target.point;
            return r;
        }
        case PlayTarget::Kind::Name:
            return resolve_name(engine, host, target.name);
        case PlayTarget::Kind::ScriptField: {
            Component* script = host.level_script(engine);
            if (!script)
                return failure(target.text + " needs a level script on screen, and " + host.name() +
                               " shows none");
            return resolve_member(engine.scene(), *script, "the level script", target);
        }
        case PlayTarget::Kind::TypeField: {
            // An empty alias means the host has no short name for it, and the written name is used
            // as the type name.
            std::string type_name = host.type_alias(target.type);
            if (type_name.empty()) type_name = target.type;
            const TypeInfo* info = TypeRegistry::instance().find(type_name);
            if (!info) {
                // Not a type after all: perhaps an object whose name has a dot in it.
                ResolvedTarget by_name = resolve_name(engine, host, target.text);
                if (by_name.ok()) return by_name;
                return failure("no component type " + quoted(type_name) + " and no object named " +
                               quoted(target.text));
            }
            Component* live = first_live_component(engine.scene(), *info);
            if (!live) return failure("no live " + type_name + " on screen for " + target.text);
            return resolve_member(engine.scene(), *live, type_name, target);
        }
    }
    // Every listed kind returns inside the switch, so only a value outside the enum gets here.
    return failure("unknown target");
}

}  // namespace wz
