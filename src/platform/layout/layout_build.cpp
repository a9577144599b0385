// Building a layout, first pass: every node and component made, rects and includes applied; the
// fields wait for the second pass so that references may point forward.
#include "platform/layout/layout_build.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/base/log.h"

namespace wz::layout_internal {
namespace {

// Turns layout JSON into a tree of game objects inside a staging scene, then moves that tree under
// the caller's parent. Text and pre-parsed documents both go through build_document, where
// build_node recurses through children and includes, setting names, flags and rects at once but
// only queueing components in pending_. finish then resolves the queue and decides whether the
// tree is handed over. A fault is recorded with its file and node path while building goes on, so
// one load can report several. The queue points into the JSON documents and contexts, so both must
// stay alive until finish is done.
struct AnchorPreset {
    const char* name;
    // Fractions of the parent's size, with y growing upwards: 'top-left' is {0, 1}. Equal min and
    // max pin to a point; where they differ on an axis the rect stretches along it, as
    // 'stretch-top' does from x 0 to x 1 at y 1.
    Vec2 min;
    Vec2 max;
};

// The nine points of a parent's rectangle, and stretching along each edge, its middle or all.
constexpr AnchorPreset kAnchorPresets[] = {
    {"top-left", {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-middle", {0, 0.5f}, {1, 0.5f}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-center", {0.5f, 0}, {0.5f, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
};

}  // namespace

// Signed and unsigned integers share one word, so 3 and -3 both read as int, while 3.0 reads as
// float.
const char* json_kind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "int";
        case Json::value_t::number_float:
            return "float";
        case Json::value_t::string:
            return "string";
        case Json::value_t::array:
            return "list";
        case Json::value_t::object:
            return "object";
        default:
            return "something else";
    }
}

std::string in_quotes(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// The separator goes in only once something is in the output, so a and b give "a, b"; an empty
// list gives "nothing" so that a message never ends in a blank.
std::string join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "nothing" : out;
}

std::string field_names(const TypeInfo& type) {
    std::vector<std::string> names;
    type.for_each_field([&](const FieldInfo& f) { names.push_back(f.name); });
    return join(names);
}

// Climbs from the type through its bases, so inherited handlers are listed too, after the type's
// own.
std::string handler_names(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const TypeInfo* t = &type; t; t = t->base)
        for (const auto& h : t->handlers) names.push_back(h.name);
    return join(names);
}

LayoutResult Build::run(std::string_view text, const std::string& file, GameObject* parent) {
    if (!parent) {
        error_at(file, "", "no parent object to load the layout under");
        return report(nullptr);
    }
    const Json* doc = parse(text, file);
    // A failed parse still goes through finish, with a null root and an empty queue, so that its
    // errors are logged and returned like the others.
    return finish(doc ? build_document(*doc, file) : nullptr, parent);
}

// The document is borrowed, not added to docs_. Queued components point into it, so the caller
// must keep it alive until this returns.
LayoutResult Build::run_parsed(const Json& doc, const std::string& file, GameObject* parent) {
    if (!parent) {
        error_at(file, "", "no parent object to load the layout under");
        return report(nullptr);
    }
    return finish(build_document(doc, file), parent);
}

// Logs the three lists and then moves them into the result, which leaves the build's own lists
// spent. Call it last, and once per build.
LayoutResult Build::report(GameObject* root) {
    LayoutResult result;
    result.root = root;
    for (const auto& w : warnings_) Log::warning("layout: " + w.to_string());
    for (const auto& e : errors_) Log::error("layout: " + e.to_string());
    for (const auto& e : skipped_) Log::error("layout: " + e.to_string() + "; left out");
    result.errors = std::move(errors_);
    result.warnings = std::move(warnings_);
    result.skipped = std::move(skipped_);
    return result;
}

// Only records the fault; nothing is logged until report, because finish may first reclassify
// errors as skipped.
void Build::error_at(const std::string& file, std::string node, std::string message) {
    errors_.push_back({file, std::move(node), std::move(message)});
}

// Second pass over everything built, then the move into the caller's tree.
LayoutResult Build::finish(GameObject* root, GameObject* parent) {
    // Must come before the checks below, so that faults found while resolving count towards the
    // outcome as well.
    for (const auto& p : pending_) resolve_component(p);
    // Every fault was met where it lies and went no further than its node, component, field
    // or binding, so the tree around it is whole.
    if (root && faults_ == LayoutFaults::SkipAndLog) skipped_ = std::exchange(errors_, {});
    // With FailLoad a single error is enough to drop the tree, which stays in staging_ and dies
    // with it. With SkipAndLog the errors have just been moved to skipped_, so only a missing root
    // stops here; in that case they were not moved and come back as errors.
    if (!root || !errors_.empty()) return report(nullptr);
    // Moving it in is what wakes it, if the parent is active.
    root->set_parent(parent, false);
    return report(root);
}

void Build::error(const Site& site, std::string message) {
    error_at(site.ctx->file, site.node, std::move(message));
}

// Documents are held through pointers so that their addresses stay put when docs_ grows. An
// include adds a document while nodes of the outer one are still being walked and queued.
const Json* Build::parse(std::string_view text, const std::string& file) {
    std::unique_ptr<Json> doc = parse_json(text, file, errors_);
    if (!doc) return nullptr;
    docs_.push_back(std::move(doc));
    return docs_.back().get();
}

GameObject* Build::build_document(const Json& doc, const std::string& file) {
    // Held by pointer for the same reason as the documents: nested includes append contexts while
    // references to the outer ones are in use. The root starts null and is filled in by the first
    // node made.
    contexts_.push_back(
        std::make_unique<Context>(Context{file, fs::path(file).parent_path(), nullptr}));
    // The file goes on the stack before its nodes are built, so that a layout including itself is
    // caught as a cycle.
    include_stack_.push_back(canonical_key(fs::path(file)));
    // Building under the staging scene's templates keeps the half-made tree asleep.
    GameObject* root = build_node(doc, staging_.templates(), *contexts_.back(), 0);
    include_stack_.pop_back();
    return root;
}

// Stands in for a node's path until its name is known, counting from 1: index 0 under Menu gives
// "Menu/#1", and the topmost node is just "#1".
std::string Build::child_label(GameObject* parent, size_t index) const {
    std::string label = "#" + std::to_string(index + 1);
    return parent == staging_.templates() ? label : parent->path() + "/" + label;
}

// Returns null only when the node itself cannot be made: it is not an object, or its include
// fails. A bad key or value inside it is recorded and the node is kept.
GameObject* Build::build_node(const Json& j, GameObject* parent, Context& ctx, size_t index,
                              const std::string* forced_name) {
    Site site{&ctx, child_label(parent, index)};
    if (!j.is_object()) {
        error(site, std::string("a node must be an object, got ") + json_kind(j));
        return nullptr;
    }
    if (j.contains("include")) return build_include(j, parent, ctx, site);

    // The fallback name is the last part of the label, so "Menu/#3" gives "#3". Without a slash
    // rfind returns npos, and adding 1 wraps to 0, which keeps the whole label.
    std::string name = site.node.substr(site.node.rfind('/') + 1);
    // A name given by the including node wins, and the file's own 'name' is then not even checked.
    if (forced_name) {
        name = *forced_name;
    } else if (auto it = j.find("name"); it == j.end()) {
        error(site, "node has no 'name'");
    } else if (std::optional<std::string> n = node_name(*it, site)) {
        name = *n;
    }
    GameObject* go = staging_.create(name, parent);
    // Children are made further down, so the first node to get here is the context's root, from
    // which paths in this file are resolved.
    if (!ctx.root) ctx.root = go;
    // From here on messages carry the real path instead of the numbered label.
    site.node = go->path();

    // Keys are applied in file order. If 'children' stands before 'components', the children's
    // components are queued, and so resolved, ahead of this node's.
    for (const auto& [key, value] : j.items()) {
        if (key == "name") {
            continue;
        } else if (key == "active") {
            if (value.is_boolean())
                go->set_active(value.get<bool>());
            else
                error(site, std::string("'active' expects bool, got ") + json_kind(value));
        } else if (key == "tag") {
            if (value.is_string())
                go->set_tag(value.get<std::string>());
            else
                error(site, std::string("'tag' expects string, got ") + json_kind(value));
        } else if (key == "rect") {
            apply_rect(*go, value, site);
        } else if (key == "components") {
            build_components(*go, value, ctx, site);
        } else if (key == "children") {
            build_children(*go, value, ctx, site);
        } else {
            error(site, "unknown key " + in_quotes(key) +
                            " (a node has name, active, tag, rect, components, children, or "
                            "include)");
        }
    }
    return go;
}

// Reports the fault itself and returns nothing. Callers differ in what follows: build_node keeps
// the numbered fallback, while build_include gives up the include.
std::optional<std::string> Build::node_name(const Json& value, const Site& site) {
    if (!value.is_string()) {
        error(site, std::string("'name' expects string, got ") + json_kind(value));
        return std::nullopt;
    }
    std::string name = value.get<std::string>();
    if (name.empty()) {
        error(site, "'name' is empty");
        return std::nullopt;
    }
    if (name.find('/') != std::string::npos) {
        error(site, "name " + in_quotes(name) + " contains '/', which paths use between names");
        return std::nullopt;
    }
    return name;
}

void Build::build_children(GameObject& go, const Json& list, Context& ctx, const Site& site) {
    if (!list.is_array()) {
        error(site, std::string("'children' expects a list of nodes, got ") + json_kind(list));
        return;
    }
    // A child that cannot be made is dropped and its siblings are still built. The index is the
    // place in the list, so labels match the file even after a dropped entry.
    for (size_t i = 0; i < list.size(); ++i) build_node(list[i], &go, ctx, i);
    // A path through a shared name reaches only the first of them.
    std::unordered_map<std::string, int> seen;
    // Checked after all children exist, on their final names. Testing for exactly 2 warns once per
    // name: three children called "ok" count 1, 2, 3 and give one warning.
    for (GameObject* child : go.children())
        if (++seen[child->name()] == 2)
            warnings_.push_back({ctx.file, site.node,
                                 "several children are named " + in_quotes(child->name()) +
                                     "; a path through that name reaches only the first"});
}

// A faulty entry is skipped on its own, and the remaining entries are still added in list order.
void Build::build_components(GameObject& go, const Json& list, Context& ctx, const Site& site) {
    if (!list.is_array()) {
        error(site, std::string("'components' expects a list, got ") + json_kind(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& entry_json = list[i];
        // Counts from 1 and serves in messages until the type name is known.
        std::string entry = "component " + std::to_string(i + 1);
        if (!entry_json.is_object()) {
            error(site, entry + " expects an object, got " + json_kind(entry_json));
            continue;
        }
        auto type_it = entry_json.find("type");
        if (type_it == entry_json.end() || !type_it->is_string()) {
            error(site, entry + " has no 'type' string");
            continue;
        }
        std::string type_name = type_it->get<std::string>();
        const TypeInfo* type = TypeRegistry::instance().find(type_name);
        if (!type) {
            error(site, "unknown component type " + in_quotes(type_name));
            continue;
        }
        if (!type->create) {
            error(site,
                  "component type " + in_quotes(type_name) + " is abstract and cannot be added");
            continue;
        }
        Component* c = go.add_component(*type);
        if (!c) continue;
        // Set in this pass, so a component meant to start disabled already is when the tree enters
        // the caller's scene.
        if (auto en = entry_json.find("enabled"); en != entry_json.end()) {
            if (en->is_boolean())
                c->set_enabled(en->get<bool>());
            else
                error(site, "'enabled' of " + type_name + " expects bool, got " + json_kind(*en));
        }
        // Fields wait in the queue because they may refer to nodes not built yet. A wrong
        // 'enabled' does not keep the component out of it.
        pending_.push_back({c, &entry_json, &ctx});
    }
}

// A node made from another layout file's tree; the including node may rename it and
// override its rect, active flag and tag.
GameObject* Build::build_include(const Json& j, GameObject* parent, Context& ctx, Site site) {
    static const char* kIncludeKeys[] = {"include", "name", "rect", "active", "tag"};
    // Unknown keys are reported, but the include goes on.
    for (const auto& [key, value] : j.items())
        if (std::find_if(std::begin(kIncludeKeys), std::end(kIncludeKeys),
                         // Named captures: clang before 16 cannot capture a structured binding.
                         [&key = key](const char* k) { return key == k; }) == std::end(kIncludeKeys))
            error(site, "unknown key " + in_quotes(key) +
                            " beside 'include' (an include may set name, rect, active, tag)");
    // The const operator[] requires the key to exist; build_node has checked that before calling
    // here.
    const Json& inc = j["include"];
    if (!inc.is_string()) {
        error(site, std::string("'include' expects a file name, got ") + json_kind(inc));
        return nullptr;
    }
    std::optional<std::string> forced_name;
    if (auto it = j.find("name"); it != j.end()) {
        forced_name = node_name(*it, site);
        if (!forced_name) return nullptr;
    }
    fs::path path = include_path(ctx.dir, inc.get<std::string>());
    // This spelling is used in messages and to look up prepared includes; the canonical key below
    // serves the cycle check.
    std::string file = path.string();
    std::string key = canonical_key(path);
    // The stack holds only files still being built. A including B including A is refused at the
    // second A, while two siblings may include the same file.
    if (std::find(include_stack_.begin(), include_stack_.end(), key) != include_stack_.end()) {
        error(site, "include of " + in_quotes(file) + " makes a cycle");
        return nullptr;
    }
    // A null here is no fault; it means the file has to be read from disk.
    const Json* doc = prepared_include(file);
    if (!doc) {
        std::optional<std::string> text = read_whole_file(path);
        if (!text) {
            error(site, "cannot read included layout " + in_quotes(file));
            return nullptr;
        }
        doc = parse(*text, file);
    }
    if (!doc) return nullptr;
    // The included file gets its own context, so its messages, relative includes and node paths
    // refer to itself rather than to the including file.
    contexts_.push_back(std::make_unique<Context>(Context{file, path.parent_path(), nullptr}));
    include_stack_.push_back(key);
    GameObject* go = build_node(*doc, parent, *contexts_.back(), parent->child_count(),
                                forced_name ? &*forced_name : nullptr);
    include_stack_.pop_back();
    if (!go) return nullptr;
    if (!ctx.root) ctx.root = go;  // a layout whose root is itself an include
    // The overrides belong to the including file, so its name goes on their messages.
    Site outer{&ctx, go->path()};
    // Runs after the included root has applied its own rect, and touches only the keys given:
    // overriding 'pos' keeps the file's 'size'.
    if (auto it = j.find("rect"); it != j.end()) apply_rect(*go, *it, outer);
    if (auto it = j.find("active"); it != j.end()) {
        if (it->is_boolean())
            go->set_active(it->get<bool>());
        else
            error(outer, std::string("'active' expects bool, got ") + json_kind(*it));
    }
    if (auto it = j.find("tag"); it != j.end()) {
        if (it->is_string())
            go->set_tag(it->get<std::string>());
        else
            error(outer, std::string("'tag' expects string, got ") + json_kind(*it));
    }
    return go;
}

// The match is on the exact string, so the map's keys must be spelled the way include_path
// produces them. The result is borrowed from the map, which must outlive the build.
const Json* Build::prepared_include(const std::string& file) const {
    if (!includes_) return nullptr;
    auto it = includes_->find(file);
    return it == includes_->end() ? nullptr : it->second.get();
}

void Build::apply_rect(GameObject& go, const Json& j, const Site& site) {
    if (!j.is_object()) {
        error(site, std::string("'rect' expects an object, got ") + json_kind(j));
        return;
    }
    // This does not stop the rect: the loop below still applies both in file order, so in a
    // SkipAndLog load the later key wins.
    if (j.contains("anchor") && (j.contains("anchor_min") || j.contains("anchor_max")))
        error(site, "rect gives both 'anchor' and 'anchor_min'/'anchor_max'; keep one");
    RectTransform& rt = go.rect();
    static const ComponentLookup kNoLookup{};
    for (const auto& [key, value] : j.items()) {
        std::string what = "rect " + in_quotes(key);
        // On a value that does not convert this returns nothing, the setter is skipped and the
        // property keeps what it had.
        auto vec2 = [&, &value = value]() -> std::optional<Vec2> {
            auto v = convert(ValueKind::Vec2, ValueKind::None, value, what, site, kNoLookup);
            if (!v) return std::nullopt;
            return *v->as<Vec2>();
        };
        if (key == "anchor_min") {
            if (auto v = vec2()) rt.set_anchor_min(*v);
        } else if (key == "anchor_max") {
            if (auto v = vec2()) rt.set_anchor_max(*v);
        } else if (key == "pivot") {
            if (auto v = vec2()) rt.set_pivot(*v);
        } else if (key == "pos") {
            if (auto v = vec2()) rt.set_anchored_position(*v);
        } else if (key == "size") {
            if (auto v = vec2()) rt.set_size_delta(*v);
        } else if (key == "anchor") {
            apply_anchor_preset(rt, value, site);
        } else if (key == "rot") {
            // A single number turns the object about z, so 90 becomes {0, 0, 90}.
            if (value.is_number()) {
                rt.set_local_euler({0, 0, value.get<float>()});
            } else if (auto v = numbers(value, 3)) {
                rt.set_local_euler({(*v)[0], (*v)[1], (*v)[2]});
            } else {
                error(site, what + " expects degrees or [x, y, z], got " + json_kind(value));
            }
        } else if (key == "scale") {
            if (value.is_number()) {
                // One number scales x and y alike and leaves z at 1: 2 gives {2, 2, 1}, as [2, 3]
                // gives {2, 3, 1}. Only the three-number form sets z.
                float s = value.get<float>();
                rt.set_local_scale({s, s, 1});
            } else if (auto v2 = numbers(value, 2)) {
                rt.set_local_scale({(*v2)[0], (*v2)[1], 1});
            } else if (auto v3 = numbers(value, 3)) {
                rt.set_local_scale({(*v3)[0], (*v3)[1], (*v3)[2]});
            } else {
                error(site,
                      what + " expects a number, [x, y] or [x, y, z], got " + json_kind(value));
            }
        } else {
            error(site, "unknown rect key " + in_quotes(key) +
                            " (a rect has anchor, anchor_min, anchor_max, pivot, pos, size, "
                            "rot, scale)");
        }
    }
}

// The match is exact, including case. Names are gathered during the search, so when nothing
// matches the list for the message is complete and the anchors are unchanged.
void Build::apply_anchor_preset(RectTransform& rt, const Json& value, const Site& site) {
    std::vector<std::string> names;
    for (const auto& p : kAnchorPresets) {
        if (value.is_string() && value.get<std::string>() == p.name) {
            rt.set_anchors(p.min, p.max);
            return;
        }
        names.push_back(p.name);
    }
    // A string is quoted as written and other values are named by kind: "middle" shows as
    // 'middle', 5 as int.
    std::string got = value.is_string() ? in_quotes(value.get<std::string>()) : json_kind(value);
    error(site, "rect 'anchor' expects one of " + join(names) + ", got " + got);
}

}  // namespace wz::layout_internal
