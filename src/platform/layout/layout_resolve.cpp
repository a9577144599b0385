// Building a layout, second pass: fields and event bindings set once the whole tree exists, every
// value checked against the type its field or handler declares.
#include <cctype>
#include <climits>

#include "platform/layout/layout_build.h"

namespace wz::layout_internal {
namespace {

// Digits are counted after parse_hex_colour has dropped the '#', so "#RRGGBB" has six.
constexpr size_t kHexRgbDigits = 6;
constexpr size_t kHexRgbaDigits = 8;
constexpr float kByteMax = 255.f;
constexpr int kHexBase = 16;

}  // namespace

// Walks the keys the layout wrote, not the type's field list, so a field left out keeps the value
// the component already has. A bad key or value is reported and passed over, and the loop goes on,
// so one build can report several faults of a component.
void Build::resolve_component(const PendingComponent& p) {
    Component& c = *p.component;
    const TypeInfo& type = c.type();
    Site site{p.ctx, c.game_object()->path()};
    for (const auto& [key, value] : p.entry_json->items()) {
        // These two keys belong to the entry itself; without the skip they would be looked up as
        // fields and reported as unknown.
        if (key == "type" || key == "enabled") continue;
        const FieldInfo* f = type.field(key);
        if (!f) {
            error(site, "unknown field " + in_quotes(key) + " of " + type.name + " (" + type.name +
                            " has: " + field_names(type) + ")");
            continue;
        }
        std::string what = "field " + in_quotes(key) + " of " + type.name;
        // Events must branch off before convert, which refuses the Event kind as something a
        // layout cannot set.
        if (f->kind == ValueKind::Event) {
            resolve_event(*f->event(c), value, what, site);
            continue;
        }
        ComponentLookup lookup{f->find_component, f->component_type};
        // A failed convert has already reported its error, so only a value of the right kind that
        // the setter turns down is reported here.
        if (auto v = convert(f->kind, f->element_kind, value, what, site, lookup))
            if (!f->set(c, *v))
                error(site, what + " does not take " + value.dump() +
                                (f->kind == ValueKind::String ? " (not one of its names)" : ""));
    }
}

// Each binding is added on its own: a faulty one is reported and dropped while the others in the
// list still take effect.
void Build::resolve_event(Event& event, const Json& list, const std::string& what,
                          const Site& site) {
    if (!list.is_array()) {
        error(site, what + " expects a list of bindings, got " + json_kind(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        // Positions in messages count from one, so list[0] is reported as binding 1.
        std::string bwhat = "binding " + std::to_string(i + 1) + " of " + what;
        if (auto b = resolve_binding(event, list[i], bwhat, site)) event.add_binding(*b);
    }
}

// Checks run in order of need: the handler's name, the target object, the component on it, the
// method of its type, then the argument. The first of these to fail reports and ends the binding,
// as the later ones depend on it.
std::optional<EventBinding> Build::resolve_binding(const Event& event, const Json& j,
                                                   const std::string& bwhat, const Site& site) {
    if (!j.is_object()) {
        error(site, bwhat + " expects an object, got " + json_kind(j));
        return std::nullopt;
    }
    // An unknown key does not return at once: the remaining checks still run and report their own
    // errors, and the flag refuses the binding at the end.
    bool ok = true;
    for (const auto& [key, value] : j.items())
        if (key != "target" && key != "handler" && key != "arg") {
            error(site, bwhat + ": unknown key " + in_quotes(key) +
                            " (a binding has target, handler, arg)");
            ok = false;
        }
    auto h_it = j.find("handler");
    if (h_it == j.end() || !h_it->is_string()) {
        error(site, bwhat + " has no 'handler' string (\"Type.Method\")");
        return std::nullopt;
    }
    std::string full = h_it->get<std::string>();
    size_t dot = full.find('.');
    // The first dot splits the name: "Door.Open" gives type "Door" and method "Open". "Door",
    // ".Open" and "Door." are all refused, so neither part is ever empty below.
    if (dot == std::string::npos || dot == 0 || dot + 1 == full.size()) {
        error(site, bwhat + ": handler " + in_quotes(full) + " is not \"Type.Method\"");
        return std::nullopt;
    }
    std::string type_name = full.substr(0, dot), method = full.substr(dot + 1);

    // A binding without a target calls the context's root object, not the object whose component
    // holds the event.
    std::string target_path = kRootPath;
    if (auto t = j.find("target"); t != j.end()) {
        if (!t->is_string()) {
            error(site, bwhat + ": 'target' expects a path, got " + json_kind(*t));
            return std::nullopt;
        }
        target_path = t->get<std::string>();
    }
    GameObject* target = resolve_path(*site.ctx, target_path);
    if (!target) {
        error(site, bwhat + ": no object at target path " + in_quotes(target_path) +
                        " (paths are relative to " + site.ctx->root->name() + ")");
        return std::nullopt;
    }
    const TypeInfo* type = TypeRegistry::instance().find(type_name);
    if (!type) {
        error(site, bwhat + ": unknown component type " + in_quotes(type_name) + " in handler " +
                        in_quotes(full));
        return std::nullopt;
    }
    Component* component = target->get_component(*type);
    if (!component) {
        error(site, bwhat + ": object " + in_quotes(target_path) + " has no " + type_name +
                        " to call " + full + " on");
        return std::nullopt;
    }
    const HandlerInfo* h = type->handler(method);
    if (!h) {
        error(site, bwhat + ": unknown handler " + in_quotes(full) + " (" + type_name +
                        " has: " + handler_names(*type) + ")");
        return std::nullopt;
    }

    EventBinding binding{Ref<Component>(component), method, {}, false};
    // Presence counts, not content: "arg": null for a handler that takes an object converts to an
    // empty Value, and has_argument is still set.
    if (auto arg = j.find("arg"); arg != j.end()) {
        if (h->arg == ValueKind::None) {
            error(site, bwhat + ": handler " + full + " takes no argument, got " + json_kind(*arg));
            return std::nullopt;
        }
        ComponentLookup lookup{h->find_component, h->component_type};
        auto v = convert(h->arg, ValueKind::None, *arg,
                         "argument of handler " + full + " in " + bwhat, site, lookup);
        if (!v) return std::nullopt;
        binding.argument = std::move(*v);
        binding.has_argument = true;
    } else if (h->arg != ValueKind::None) {
        // With no 'arg' the handler depends on what the event passes, so the kinds are compared
        // now instead of at the first invoke. An event passing an Object cannot feed a handler
        // taking a String. A handler that takes nothing skips this test and can be bound to an
        // event of any kind.
        ValueKind passed = event.dynamic_kind();
        // The handler's conversion takes an int for a float, so such an event may feed it.
        bool fits = passed == h->arg || (passed == ValueKind::Int && h->arg == ValueKind::Float);
        if (!fits) {
            std::string passes = passed == ValueKind::None ? "nothing" : kind_name(passed);
            error(site, bwhat + ": handler " + full + " takes " + kind_name(h->arg) +
                            " but the event passes " + passes + "; give the binding an 'arg'");
            return std::nullopt;
        }
    }
    if (!ok) return std::nullopt;
    return binding;
}

// Returns null for an empty path as for one that finds nothing, and reports neither; the callers
// word the error, since they know what the path was for.
GameObject* Build::resolve_path(const Context& ctx, const std::string& path) {
    if (path == kRootPath) return ctx.root;
    if (path.empty()) return nullptr;
    return ctx.root->find(path);
}

// All or nothing: a wrong length or a single non-number gives nullopt. It reports nothing, so
// parse_colour can try one length and then another. Whole numbers are accepted, so [1, 0] yields
// 1.0 and 0.0.
std::optional<std::vector<float>> Build::numbers(const Json& j, size_t count) {
    if (!j.is_array() || j.size() != count) return std::nullopt;
    std::vector<float> out;
    for (const auto& e : j) {
        if (!e.is_number()) return std::nullopt;
        out.push_back(e.get<float>());
    }
    return out;
}

std::optional<Color> Build::parse_hex_colour(const std::string& s) {
    if (s.empty() || s[0] != '#') return std::nullopt;
    std::string digits = s.substr(1);
    if (digits.size() != kHexRgbDigits && digits.size() != kHexRgbaDigits) return std::nullopt;
    // This must come before std::stoi, which would throw on a pair such as "zz" and accept a sign
    // or a leading space. The cast matters because isxdigit is undefined for negative char values.
    for (char ch : digits)
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return std::nullopt;
    // Reads the i-th pair of digits: for "#FF8000" the bytes are 255, 128 and 0, and with no
    // fourth pair alpha becomes 255.
    auto byte = [&](size_t i) { return std::stoi(digits.substr(i * 2, 2), nullptr, kHexBase); };
    int alpha = digits.size() == kHexRgbaDigits ? byte(3) : int(kByteMax);
    return Color::rgba8(byte(0), byte(1), byte(2), alpha);
}

// Reports its own errors, so convert returns nullopt after it without adding a second one.
std::optional<Color> Build::parse_colour(const Json& j, const std::string& what, const Site& site) {
    if (j.is_string()) {
        if (auto c = parse_hex_colour(j.get<std::string>())) return c;
        error(site, what + " expects \"#RRGGBB\" or \"#RRGGBBAA\", got " +
                        in_quotes(j.get<std::string>()));
        return std::nullopt;
    }
    std::optional<std::vector<float>> v = numbers(j, 4);
    if (!v) v = numbers(j, 3);
    if (!v) {
        error(site, what + " expects a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), got " +
                        json_kind(j));
        return std::nullopt;
    }
    // Array components are fractions with both ends allowed, unlike the bytes of the hex form: [1,
    // 0.5, 0] passes, while [255, 128, 0] is refused.
    for (float x : *v)
        if (x < 0 || x > 1) {
            error(site, what + " has a colour component outside 0..1");
            return std::nullopt;
        }
    return Color{(*v)[0], (*v)[1], (*v)[2], v->size() == 4 ? (*v)[3] : 1.f};
}

// Whenever this returns nullopt the error has been reported, so callers only need to stop.
// `element` matters only for lists, and `lookup` only for components and lists of them.
std::optional<Value> Build::convert(ValueKind kind, ValueKind element, const Json& j,
                                    const std::string& what, const Site& site,
                                    const ComponentLookup& lookup) {
    auto mismatch = [&](const std::string& expected) -> std::optional<Value> {
        error(site, what + " expects " + expected + ", got " + json_kind(j));
        return std::nullopt;
    };
    switch (kind) {
        case ValueKind::Bool:
            if (j.is_boolean()) return Value(j.get<bool>());
            return mismatch("bool");
        case ValueKind::Int:
            // The parser stores non-negative integers as unsigned, so they are compared as
            // uint64_t before narrowing; a huge one read as signed could wrap into range.
            if (j.is_number_unsigned() && j.get<uint64_t>() <= uint64_t(INT_MAX))
                return Value(int(j.get<uint64_t>()));
            if (j.is_number_integer() && !j.is_number_unsigned() && j.get<int64_t>() >= INT_MIN &&
                j.get<int64_t>() <= INT_MAX)
                return Value(int(j.get<int64_t>()));
            // Integers that fit neither test above end here: 3000000000 exceeds INT_MAX and is
            // called out of range, while 2.5 or 2.0 is no integer in JSON and gets the plain
            // mismatch.
            if (j.is_number_integer()) {
                error(site, what + " expects int, got a number out of range");
                return std::nullopt;
            }
            return mismatch("int");
        case ValueKind::Float:
            if (j.is_number()) return Value(j.get<float>());
            return mismatch("float");
        case ValueKind::String:
            if (j.is_string()) return Value(j.get<std::string>());
            return mismatch("string");
        case ValueKind::Vec2:
            if (auto v = numbers(j, 2)) return Value(Vec2{(*v)[0], (*v)[1]});
            return mismatch("vec2 [x, y]");
        case ValueKind::Vec3:
            if (auto v = numbers(j, 3)) return Value(Vec3{(*v)[0], (*v)[1], (*v)[2]});
            return mismatch("vec3 [x, y, z]");
        case ValueKind::Color:
            if (auto c = parse_colour(j, what, site)) return Value(*c);
            return std::nullopt;
        case ValueKind::Sprite: {
            if (!j.is_string()) return mismatch("sprite name");
            std::string name = j.get<std::string>();
            // An empty name skips the lookup, and with no sprites_ function set, any name is
            // accepted unchecked.
            if (!name.empty() && sprites_ && !sprites_(name)) {
                error(site, what + ": unknown sprite " + in_quotes(name));
                return std::nullopt;
            }
            return Value(Sprite{name});
        }
        case ValueKind::Object:
        case ValueKind::Component: {
            // Null is a valid way to refer to nothing, so it must be handled before the string
            // test, which would reject it.
            if (j.is_null()) return Value();
            bool wants_component = kind == ValueKind::Component;
            // This name only serves the error messages; the search itself is done by lookup.find.
            std::string type_name =
                wants_component && lookup.type_name ? lookup.type_name() : "component";
            if (!j.is_string())
                return mismatch(wants_component ? "the path of an object carrying " + type_name
                                                : "an object path");
            std::string path = j.get<std::string>();
            GameObject* go = resolve_path(*site.ctx, path);
            if (!go) {
                error(site, what + ": no object at path " + in_quotes(path) +
                                " (paths are relative to " + site.ctx->root->name() + ")");
                return std::nullopt;
            }
            // References are stored as ids, not pointers: the object's own id here, the found
            // component's id below.
            if (!wants_component) return Value(go->id());
            Component* c = lookup.find ? lookup.find(go) : nullptr;
            if (!c) {
                error(site, what + " expects an object carrying " + type_name + ", but " +
                                in_quotes(path) + " has none");
                return std::nullopt;
            }
            return Value(c->id());
        }
        case ValueKind::List: {
            if (!j.is_array()) return mismatch(std::string("a list of ") + kind_name(element));
            std::vector<Value> items;
            bool ok = true;
            // Goes on past a bad item so that each one is reported, then refuses the whole list.
            // For a list of ints, [1, "x", 3] reports item 2 and the field is not set, rather than
            // receiving a list with shifted positions.
            for (size_t i = 0; i < j.size(); ++i) {
                auto v = convert(element, ValueKind::None, j[i],
                                 "item " + std::to_string(i + 1) + " of " + what, site, lookup);
                if (v)
                    items.push_back(std::move(*v));
                else
                    ok = false;
            }
            if (!ok) return std::nullopt;
            return Value::make_list(std::move(items));
        }
        case ValueKind::None:
        case ValueKind::Event:
            break;
    }
    error(site, what + " cannot be set from a layout");
    return std::nullopt;
}

}  // namespace wz::layout_internal
