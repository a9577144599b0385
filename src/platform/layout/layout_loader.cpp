// Layout loading in two passes: make every node and component, then set fields and bindings once
// the whole tree exists, so that references may point forward.
#include "platform/layout/layout_loader.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace wz {

std::string LayoutIssue::to_string() const {
    // An empty node means the issue concerns the file as a whole, such as a parse failure.
    return node.empty() ? file + ": " + message : file + ": " + node + ": " + message;
}

std::string LayoutResult::error_text() const {
    std::string out;
    for (const auto& e : errors) out += e.to_string() + "\n";
    return out;
}

namespace {

// Ordered, so that problems are reported in the order they appear in the file.
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Only for a parent outside any scene, which the public API cannot make; the staging tree's
// size matters to nothing the loader does, but it should be a plausible screen.
constexpr Vec2 kFallbackScreen{750, 1334};
constexpr size_t kHexRgbDigits = 6;
constexpr size_t kHexRgbaDigits = 8;
// Also the alpha given to a colour written without one.
constexpr float kByteMax = 255.f;
constexpr int kHexBase = 16;
// As a path, names the root of the layout file it is written in; also the target of a binding that
// gives none.
constexpr const char* kRootPath = ".";

// On an axis where min and max agree, the rectangle is anchored to one line of the parent; where
// they differ, it spans the parent. "stretch-top" runs from x 0 to x 1 with both y values at 1.
struct AnchorPreset {
    const char* name;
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

// Gives the "got ..." half of type messages. Signed and unsigned integers are both "int", since
// that difference means nothing to someone writing a layout.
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

std::string join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    // An empty list reads as "nothing", so a message such as "has: nothing" is still a sentence.
    return out.empty() ? "nothing" : out;
}

std::string field_names(const TypeInfo& type) {
    std::vector<std::string> names;
    type.for_each_field([&](const FieldInfo& f) { names.push_back(f.name); });
    return join(names);
}

std::string handler_names(const TypeInfo& type) {
    std::vector<std::string> names;
    // Each TypeInfo lists its own handlers, so the base chain is walked to name the inherited ones
    // too, the most derived type first.
    for (const TypeInfo* t = &type; t; t = t->base)
        for (const auto& h : t->handlers) names.push_back(h.name);
    return join(names);
}

std::optional<std::string> read_whole_file(const fs::path& path) {
    // Binary mode keeps the bytes as they are on disk, so the parser's byte offset matches the
    // text that parse_json counts through.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    // An empty file gives an empty string, not nothing; it is then the parser that refuses it.
    return text.str();
}

// Parses one layout's text; on failure adds an issue placing the fault by line and column.
std::unique_ptr<Json> parse_json(std::string_view text, const std::string& file,
                                 std::vector<LayoutIssue>& errors) {
    try {
        return std::make_unique<Json>(
            Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true));
    } catch (const Json::parse_error& e) {
        // Count lines ourselves: the byte offset is what the parser reliably gives.
        size_t offset = e.byte == 0 ? 0 : std::min(size_t(e.byte - 1), text.size());
        size_t line = 1, column = 1;
        for (size_t i = 0; i < offset; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        // The library's message opens with its own error id and position. What follows the first
        // ": " is kept, provided "parse error" stands before it; otherwise the message stays
        // whole.
        size_t detail = what.find(": ");
        if (detail != std::string::npos && what.find("parse error") < detail)
            what = what.substr(detail + 2);
        errors.push_back({file, "",
                          "malformed JSON at line " + std::to_string(line) + ", column " +
                              std::to_string(column) + ": " + what});
        return nullptr;
    }
}

// Where an include names a file: relative names are beside the including file.
fs::path include_path(const fs::path& including_dir, const std::string& name) {
    // The result is worked out from the text alone: "../shared/b.json" included from directory
    // "ui" becomes "shared/b.json". read_includes and build_include must both use this function,
    // because its string is the key under which a file read ahead is found again.
    fs::path path(name);
    if (path.is_relative()) path = including_dir / path;
    return path.lexically_normal();
}

// The same file reached by two spellings of its path is still the same file.
std::string canonical_key(const fs::path& path) {
    // Resolves links in the part of the path that exists and accepts a missing tail. If that
    // fails, the tidied spelling serves as the key. The keys are used to detect include cycles,
    // not to open files.
    std::error_code ec;
    fs::path p = fs::weakly_canonical(path, ec);
    return ec ? path.lexically_normal().string() : p.string();
}

// One layout file's share of the tree: paths in it are relative to its own root.
struct Context {
    std::string file;
    fs::path dir;
    // The first node made for the file, or the included node when the file's root is itself an
    // include. Null until then; the second pass starts each path from here.
    GameObject* root = nullptr;
};

// Where a message points: the file and the node path.
struct Site {
    // Not owned; Build keeps its contexts alive until the load is over.
    const Context* ctx;
    std::string node;
};

// How a component reference finds its component on the object a path names.
struct ComponentLookup {
    // Left empty for values that are not component references; convert takes an empty function as
    // finding no component.
    std::function<Component*(GameObject*)> find;
    std::function<std::string()> type_name;
};

// What the first pass leaves for the second. It owns nothing: the component lives in the staging
// tree, the JSON in docs_ or in the caller's document, and the context in contexts_, and all three
// must last until finish has walked the list.
struct PendingComponent {
    Component* component;
    const Json* entry_json;
    const Context* ctx;
};

// Carries out a single load. build_document makes the nodes in staging_ and queues their
// components in pending_; finish sets their fields and hands the tree over only if errors_ is
// empty. Both passes record a problem and carry on where they can, so one load can report many
// mistakes. report moves the issue lists out, so a Build is not for use a second time.
class Build {
public:
    Build(const SpriteChecker& sprites, Vec2 screen, const ParsedIncludes* includes = nullptr)
        : sprites_(sprites), staging_(nullptr, screen), includes_(includes) {}

    LayoutResult run(std::string_view text, const std::string& file, GameObject* parent) {
        if (!parent) {
            error_at(file, "", "no parent object to load the layout under");
            return report(nullptr);
        }
        const Json* doc = parse(text, file);
        // A failed parse goes through finish as well, with a null root, so that its error is
        // logged and returned in the same way.
        return finish(doc ? build_document(*doc, file) : nullptr, parent);
    }

    // Takes a document parsed earlier. pending_ points into it, so the caller must keep it alive
    // and unchanged during the call.
    LayoutResult run_parsed(const Json& doc, const std::string& file, GameObject* parent) {
        if (!parent) {
            error_at(file, "", "no parent object to load the layout under");
            return report(nullptr);
        }
        return finish(build_document(doc, file), parent);
    }

    // A null root means the load failed. The logging comes before the moves, which leave the
    // member lists without their contents.
    LayoutResult report(GameObject* root) {
        LayoutResult result;
        result.root = root;
        for (const auto& w : warnings_) Log::warning("layout: " + w.to_string());
        for (const auto& e : errors_) Log::error("layout: " + e.to_string());
        result.errors = std::move(errors_);
        result.warnings = std::move(warnings_);
        return result;
    }

    void error_at(const std::string& file, std::string node, std::string message) {
        errors_.push_back({file, std::move(node), std::move(message)});
    }

private:
    // Second pass over everything built, then the move into the caller's tree.
    LayoutResult finish(GameObject* root, GameObject* parent) {
        // Runs even when the first pass found errors, so that bad fields are reported together
        // with bad nodes instead of one load later.
        for (const auto& p : pending_) resolve_component(p);
        // Warnings do not stop a load; a single error does.
        if (!root || !errors_.empty()) return report(nullptr);
        // Moving it in is what wakes it, if the parent is active.
        root->set_parent(parent, false);
        return report(root);
    }

    void error(const Site& site, std::string message) {
        error_at(site.ctx->file, site.node, std::move(message));
    }

    // ---- First pass: nodes and components -------------------------------------------------

    const Json* parse(std::string_view text, const std::string& file) {
        std::unique_ptr<Json> doc = parse_json(text, file, errors_);
        if (!doc) return nullptr;
        // The documents are held by pointer, so a growing docs_ does not move them and the
        // addresses kept in pending_ stay good.
        docs_.push_back(std::move(doc));
        return docs_.back().get();
    }

    GameObject* build_document(const Json& doc, const std::string& file) {
        // Held by pointer for the same reason: nested includes add contexts while outer build_node
        // calls still hold references to theirs.
        contexts_.push_back(
            std::make_unique<Context>(Context{file, fs::path(file).parent_path(), nullptr}));
        // The file counts as open while its own nodes are built, so a layout that includes itself
        // is caught as a cycle.
        include_stack_.push_back(canonical_key(fs::path(file)));
        GameObject* root = build_node(doc, staging_.templates(), *contexts_.back(), 0);
        include_stack_.pop_back();
        return root;
    }

    std::string child_label(GameObject* parent, size_t index) const {
        // Stands in for a name not yet known, counted from 1: the third child of "menu/list" is
        // "menu/list/#3", and a node directly under the staging root is plain "#3".
        std::string label = "#" + std::to_string(index + 1);
        return parent == staging_.templates() ? label : parent->path() + "/" + label;
    }

    // Makes one node with its subtree. Null comes back only when the JSON is not an object or an
    // include fails; for other problems the node is still made, so that its components and
    // children are checked in the same load.
    GameObject* build_node(const Json& j, GameObject* parent, Context& ctx, size_t index,
                           const std::string* forced_name = nullptr) {
        Site site{&ctx, child_label(parent, index)};
        if (!j.is_object()) {
            error(site, std::string("a node must be an object, got ") + json_kind(j));
            return nullptr;
        }
        // Decided before anything else: a node with 'include' takes its content from the other
        // file and is not read as an ordinary node.
        if (j.contains("include")) return build_include(j, parent, ctx, site);

        // The last part of the label, such as "#3", serves as the name when the file gives no
        // usable one. For a label without a slash, rfind gives npos, and adding 1 wraps to 0,
        // which takes the whole label.
        std::string name = site.node.substr(site.node.rfind('/') + 1);
        // A name from the including node wins, and the included root's own name is then not looked
        // at, so it may even be absent.
        if (forced_name) {
            name = *forced_name;
        } else if (auto it = j.find("name"); it == j.end()) {
            error(site, "node has no 'name'");
        } else if (std::optional<std::string> n = node_name(*it, site)) {
            name = *n;
        }
        GameObject* go = staging_.create(name, parent);
        // Set before the children are built, so the outermost node of the file is the one that
        // becomes its root.
        if (!ctx.root) ctx.root = go;
        // From here on messages can use the real path in place of the numbered label.
        site.node = go->path();

        // The keys are taken in file order, and that order is harmless between components and
        // children: components are only created here, and their references wait for the second
        // pass.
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

    std::optional<std::string> node_name(const Json& value, const Site& site) {
        if (!value.is_string()) {
            error(site, std::string("'name' expects string, got ") + json_kind(value));
            return std::nullopt;
        }
        std::string name = value.get<std::string>();
        if (name.empty()) {
            error(site, "'name' is empty");
            return std::nullopt;
        }
        // find splits a path at slashes, so a name containing one could not be reached by a path.
        if (name.find('/') != std::string::npos) {
            error(site, "name " + in_quotes(name) + " contains '/', which paths use between names");
            return std::nullopt;
        }
        return name;
    }

    void build_children(GameObject& go, const Json& list, Context& ctx, const Site& site) {
        if (!list.is_array()) {
            error(site, std::string("'children' expects a list of nodes, got ") + json_kind(list));
            return;
        }
        // The index is the position in the file's list, so the labels still match the file when an
        // earlier child could not be made.
        for (size_t i = 0; i < list.size(); ++i) build_node(list[i], &go, ctx, i);
        // A path through a shared name reaches only the first of them.
        std::unordered_map<std::string, int> seen;
        // The warning comes as the count reaches 2, so three children sharing a name give one
        // warning, not two.
        for (GameObject* child : go.children())
            if (++seen[child->name()] == 2)
                warnings_.push_back({ctx.file, site.node,
                                     "several children are named " + in_quotes(child->name()) +
                                         "; a path through that name reaches only the first"});
    }

    void build_components(GameObject& go, const Json& list, Context& ctx, const Site& site) {
        if (!list.is_array()) {
            error(site, std::string("'components' expects a list, got ") + json_kind(list));
            return;
        }
        // A bad entry is reported and skipped, and the entries after it are still made and
        // checked.
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& entry_json = list[i];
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
            // A registered type without a create function can serve as a base for others but
            // cannot be instantiated.
            if (!type->create) {
                error(site, "component type " + in_quotes(type_name) +
                                " is abstract and cannot be added");
                continue;
            }
            Component* c = go.add_component(*type);
            if (!c) continue;
            // Set at once because it depends on nothing else in the tree; resolve_component passes
            // over this key later.
            if (auto en = entry_json.find("enabled"); en != entry_json.end()) {
                if (en->is_boolean())
                    c->set_enabled(en->get<bool>());
                else
                    error(site,
                          "'enabled' of " + type_name + " expects bool, got " + json_kind(*en));
            }
            // Stores the address of the JSON entry, which holds because no document is changed
            // during the load.
            pending_.push_back({c, &entry_json, &ctx});
        }
    }

    // A node made from another layout file's tree; the including node may rename it and
    // override its rect, active flag and tag.
    GameObject* build_include(const Json& j, GameObject* parent, Context& ctx, Site site) {
        static const char* kIncludeKeys[] = {"include", "name", "rect", "active", "tag"};
        // Only reports the stray keys and goes on, so that problems inside the included file show
        // up in the same load. 'components' and 'children' count as stray here too.
        for (const auto& [key, value] : j.items())
            if (std::find_if(std::begin(kIncludeKeys), std::end(kIncludeKeys),
                             [&](const char* k) { return key == k; }) == std::end(kIncludeKeys))
                error(site, "unknown key " + in_quotes(key) +
                                " beside 'include' (an include may set name, rect, active, tag)");
        const Json& inc = j["include"];
        if (!inc.is_string()) {
            error(site, std::string("'include' expects a file name, got ") + json_kind(inc));
            return nullptr;
        }
        std::optional<std::string> forced_name;
        if (auto it = j.find("name"); it != j.end()) {
            forced_name = node_name(*it, site);
            // An unusable name gives up before the file is looked up; node_name has already
            // reported it.
            if (!forced_name) return nullptr;
        }
        fs::path path = include_path(ctx.dir, inc.get<std::string>());
        std::string file = path.string();
        std::string key = canonical_key(path);
        // The stack holds the files being built at this moment, not all those seen so far. Two
        // sibling nodes may therefore include the same file, while A including B including A is
        // refused.
        if (std::find(include_stack_.begin(), include_stack_.end(), key) != include_stack_.end()) {
            error(site, "include of " + in_quotes(file) + " makes a cycle");
            return nullptr;
        }
        // A document read ahead is used if there is one. Otherwise the file is read here, which is
        // also how a file that failed to read ahead gets its error reported.
        const Json* doc = prepared_include(file);
        if (!doc) {
            std::optional<std::string> text = read_whole_file(path);
            if (!text) {
                error(site, "cannot read included layout " + in_quotes(file));
                return nullptr;
            }
            doc = parse(*text, file);
        }
        // parse has already recorded what was wrong.
        if (!doc) return nullptr;
        // The included file gets its own context: its paths start at its own root and its includes
        // are looked for beside it, wherever it is used.
        contexts_.push_back(std::make_unique<Context>(Context{file, path.parent_path(), nullptr}));
        include_stack_.push_back(key);
        // The new node goes after the children made so far, hence child_count as its index. The
        // forced name points at a local, which outlives the call.
        GameObject* go = build_node(*doc, parent, *contexts_.back(), parent->child_count(),
                                    forced_name ? &*forced_name : nullptr);
        include_stack_.pop_back();
        if (!go) return nullptr;
        if (!ctx.root) ctx.root = go;  // a layout whose root is itself an include
        // The overrides belong to the including file, so its name goes on their messages.
        Site outer{&ctx, go->path()};
        // Applied after the included tree is built, so these values win over the ones its root set
        // for itself. apply_rect touches just the keys it is given, so an override with only 'pos'
        // leaves the included anchors and size alone.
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

    // Null means "not read ahead", which is no error; build_include then turns to the disk. The
    // name must be spelled as include_path spells it.
    const Json* prepared_include(const std::string& file) const {
        if (!includes_) return nullptr;
        auto it = includes_->find(file);
        return it == includes_->end() ? nullptr : it->second.get();
    }

    // Applies the keys present, in file order, and leaves the others at what the rectangle already
    // has. A bad value is reported and its key skipped, while the remaining keys are still
    // applied.
    void apply_rect(GameObject& go, const Json& j, const Site& site) {
        if (!j.is_object()) {
            error(site, std::string("'rect' expects an object, got ") + json_kind(j));
            return;
        }
        // The two forms write the same anchors, so with both present the result would depend on
        // the order of the keys.
        if (j.contains("anchor") && (j.contains("anchor_min") || j.contains("anchor_max")))
            error(site, "rect gives both 'anchor' and 'anchor_min'/'anchor_max'; keep one");
        RectTransform& rt = go.rect();
        // convert wants a lookup, but the vectors read here never use it.
        static const ComponentLookup kNoLookup{};
        for (const auto& [key, value] : j.items()) {
            std::string what = "rect " + in_quotes(key);
            // convert has reported the problem when this gives nothing, so the callers below just
            // skip the setter.
            auto vec2 = [&]() -> std::optional<Vec2> {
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
                // A single number turns about z: 90 becomes (0, 0, 90). A list must have exactly
                // three numbers.
                if (value.is_number()) {
                    rt.set_local_euler({0, 0, value.get<float>()});
                } else if (auto v = numbers(value, 3)) {
                    rt.set_local_euler({(*v)[0], (*v)[1], (*v)[2]});
                } else {
                    error(site, what + " expects degrees or [x, y, z], got " + json_kind(value));
                }
            } else if (key == "scale") {
                // With one or two numbers, z keeps a scale of 1: 2 becomes (2, 2, 1) and [2, 3]
                // becomes (2, 3, 1).
                if (value.is_number()) {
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

    void apply_anchor_preset(RectTransform& rt, const Json& value, const Site& site) {
        // The names passed over are collected during the search, so after a miss the message can
        // list every preset.
        std::vector<std::string> names;
        for (const auto& p : kAnchorPresets) {
            if (value.is_string() && value.get<std::string>() == p.name) {
                rt.set_anchors(p.min, p.max);
                return;
            }
            names.push_back(p.name);
        }
        std::string got =
            value.is_string() ? in_quotes(value.get<std::string>()) : json_kind(value);
        error(site, "rect 'anchor' expects one of " + join(names) + ", got " + got);
    }

    // ---- Second pass: fields and bindings -------------------------------------------------

    void resolve_component(const PendingComponent& p) {
        // Sets the fields of one component. The whole tree exists by now, so a reference may name
        // an object that stands later in the file.
        Component& c = *p.component;
        const TypeInfo& type = c.type();
        // The context is that of the file the component was written in, so a component inside an
        // include resolves its paths from the include's root.
        Site site{p.ctx, c.game_object()->path()};
        for (const auto& [key, value] : p.entry_json->items()) {
            // Both keys were dealt with when the component was created.
            if (key == "type" || key == "enabled") continue;
            const FieldInfo* f = type.field(key);
            if (!f) {
                error(site, "unknown field " + in_quotes(key) + " of " + type.name + " (" +
                                type.name + " has: " + field_names(type) + ")");
                continue;
            }
            std::string what = "field " + in_quotes(key) + " of " + type.name;
            // An event is filled by adding bindings to it in place, not by converting and setting
            // a value.
            if (f->kind == ValueKind::Event) {
                resolve_event(*f->event(c), value, what, site);
                continue;
            }
            ComponentLookup lookup{f->find_component, f->component_type};
            // A value can fail in two ways. convert reports JSON of the wrong shape itself; a
            // value of the right kind that the field refuses, such as a string that is not one of
            // its names, is reported here.
            if (auto v = convert(f->kind, f->element_kind, value, what, site, lookup))
                if (!f->set(c, *v))
                    error(site, what + " does not take " + value.dump() +
                                    (f->kind == ValueKind::String ? " (not one of its names)" : ""));
        }
    }

    void resolve_event(Event& event, const Json& list, const std::string& what, const Site& site) {
        if (!list.is_array()) {
            error(site, what + " expects a list of bindings, got " + json_kind(list));
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            std::string bwhat = "binding " + std::to_string(i + 1) + " of " + what;
            // Good bindings are added even when others fail. That does no harm, since an error
            // anywhere means the tree is not handed over.
            if (auto b = resolve_binding(event, list[i], bwhat, site)) event.add_binding(*b);
        }
    }

    // Checks a binding step by step: handler string, target object, component, method, then
    // argument. Most steps need the result of the one before, so the first failure among them ends
    // the check.
    std::optional<EventBinding> resolve_binding(const Event& event, const Json& j,
                                                const std::string& bwhat, const Site& site) {
        if (!j.is_object()) {
            error(site, bwhat + " expects an object, got " + json_kind(j));
            return std::nullopt;
        }
        // Unknown keys are remembered instead of returning at once, so the rest of the binding is
        // still checked and reported.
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
        // Splits at the first dot: "Panel.Close" gives type "Panel" and method "Close". A dot at
        // either end, as in ".Close" or "Panel.", would leave one half empty and is refused.
        size_t dot = full.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == full.size()) {
            error(site, bwhat + ": handler " + in_quotes(full) + " is not \"Type.Method\"");
            return std::nullopt;
        }
        std::string type_name = full.substr(0, dot), method = full.substr(dot + 1);

        std::string target_path = kRootPath;
        if (auto t = j.find("target"); t != j.end()) {
            if (!t->is_string()) {
                error(site, bwhat + ": 'target' expects a path, got " + json_kind(*t));
                return std::nullopt;
            }
            target_path = t->get<std::string>();
        }
        // Looked up from the root of the file that holds the binding, not from the root of the
        // whole tree.
        GameObject* target = resolve_path(*site.ctx, target_path);
        if (!target) {
            error(site, bwhat + ": no object at target path " + in_quotes(target_path) +
                            " (paths are relative to " + site.ctx->root->name() + ")");
            return std::nullopt;
        }
        const TypeInfo* type = TypeRegistry::instance().find(type_name);
        if (!type) {
            error(site, bwhat + ": unknown component type " + in_quotes(type_name) +
                            " in handler " + in_quotes(full));
            return std::nullopt;
        }
        Component* component = target->get_component(*type);
        if (!component) {
            error(site, bwhat + ": object " + in_quotes(target_path) + " has no " + type_name +
                            " to call " + full + " on");
            return std::nullopt;
        }
        // Looked up on the type the handler string names, not on the type the component reports
        // for itself.
        const HandlerInfo* h = type->handler(method);
        if (!h) {
            error(site, bwhat + ": unknown handler " + in_quotes(full) + " (" + type_name +
                            " has: " + handler_names(*type) + ")");
            return std::nullopt;
        }

        // Starts without an argument; has_argument is set only once an 'arg' has been converted.
        EventBinding binding{Ref<Component>(component), method, {}, false};
        if (auto arg = j.find("arg"); arg != j.end()) {
            // An 'arg' for a handler that takes none is an error; it is not silently dropped.
            if (h->arg == ValueKind::None) {
                error(site,
                      bwhat + ": handler " + full + " takes no argument, got " + json_kind(*arg));
                return std::nullopt;
            }
            ComponentLookup lookup{h->find_component, h->component_type};
            auto v = convert(h->arg, ValueKind::None, *arg,
                             "argument of handler " + full + " in " + bwhat, site, lookup);
            if (!v) return std::nullopt;
            binding.argument = std::move(*v);
            binding.has_argument = true;
        } else if (h->arg != ValueKind::None) {
            // Without an 'arg', the handler has to live on what the event itself passes. An event
            // passing an int may feed a handler of floats, but one passing a float may not feed a
            // handler of ints.
            ValueKind passed = event.dynamic_kind();
            // The handler's conversion takes an int for a float, so such an event may feed it.
            bool fits =
                passed == h->arg || (passed == ValueKind::Int && h->arg == ValueKind::Float);
            if (!fits) {
                std::string passes = passed == ValueKind::None ? "nothing" : kind_name(passed);
                error(site, bwhat + ": handler " + full + " takes " + kind_name(h->arg) +
                                " but the event passes " + passes + "; give the binding an 'arg'");
                return std::nullopt;
            }
        }
        // Reached with ok false when an unknown key was the only fault found.
        if (!ok) return std::nullopt;
        return binding;
    }

    // ---- Values ---------------------------------------------------------------------------

    static GameObject* resolve_path(const Context& ctx, const std::string& path) {
        if (path == kRootPath) return ctx.root;
        // An empty path names nothing; the root has to be written as ".".
        if (path.empty()) return nullptr;
        return ctx.root->find(path);
    }

    // Nothing is returned unless the list has exactly count entries and all are numbers. No error
    // is recorded, so callers can try one length after another and report just once when none
    // fits.
    static std::optional<std::vector<float>> numbers(const Json& j, size_t count) {
        if (!j.is_array() || j.size() != count) return std::nullopt;
        std::vector<float> out;
        for (const auto& e : j) {
            if (!e.is_number()) return std::nullopt;
            out.push_back(e.get<float>());
        }
        return out;
    }

    static std::optional<Color> parse_hex_colour(const std::string& s) {
        if (s.empty() || s[0] != '#') return std::nullopt;
        std::string digits = s.substr(1);
        if (digits.size() != kHexRgbDigits && digits.size() != kHexRgbaDigits) return std::nullopt;
        // Checked first because stoi would throw on a pair such as "GG" and would read just the
        // "1" of "1G".
        for (char ch : digits)
            if (!std::isxdigit(static_cast<unsigned char>(ch))) return std::nullopt;
        // Byte i is the pair of digits starting at 2 * i. "#FF8000" gives 255, 128 and 0 with
        // alpha 255; "#FF800080" has 80 as its fourth pair, so alpha is 128.
        auto byte = [&](size_t i) { return std::stoi(digits.substr(i * 2, 2), nullptr, kHexBase); };
        int alpha = digits.size() == kHexRgbaDigits ? byte(3) : int(kByteMax);
        return Color::rgba8(byte(0), byte(1), byte(2), alpha);
    }

    std::optional<Color> parse_colour(const Json& j, const std::string& what, const Site& site) {
        if (j.is_string()) {
            if (auto c = parse_hex_colour(j.get<std::string>())) return c;
            error(site, what + " expects \"#RRGGBB\" or \"#RRGGBBAA\", got " +
                            in_quotes(j.get<std::string>()));
            return std::nullopt;
        }
        // Four numbers include alpha; three leave it at 1, so [1, 0.5, 0] is opaque.
        std::optional<std::vector<float>> v = numbers(j, 4);
        if (!v) v = numbers(j, 3);
        if (!v) {
            error(site, what +
                            " expects a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), got " +
                            json_kind(j));
            return std::nullopt;
        }
        // Lists are written in 0..1, so a colour given in bytes, such as [255, 128, 0], is refused
        // here.
        for (float x : *v)
            if (x < 0 || x > 1) {
                error(site, what + " has a colour component outside 0..1");
                return std::nullopt;
            }
        return Color{(*v)[0], (*v)[1], (*v)[2], v->size() == 4 ? (*v)[3] : 1.f};
    }

    // The one way from JSON to a Value, shared by rect vectors, component fields and handler
    // arguments. Failure gives nothing, and the error has then already been recorded, so callers
    // must not report it again. The element kind matters only for lists, and the lookup only for
    // component references.
    std::optional<Value> convert(ValueKind kind, ValueKind element, const Json& j,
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
                // The parser keeps non-negative integers as unsigned and negative ones as signed,
                // so each is compared in its own 64-bit type before it is narrowed to int.
                if (j.is_number_unsigned() && j.get<uint64_t>() <= uint64_t(INT_MAX))
                    return Value(int(j.get<uint64_t>()));
                if (j.is_number_integer() && !j.is_number_unsigned() &&
                    j.get<int64_t>() >= INT_MIN && j.get<int64_t>() <= INT_MAX)
                    return Value(int(j.get<int64_t>()));
                // What gets here is a whole number too large or too small for int, such as
                // 3000000000. A number like 1.5 goes on to the mismatch below.
                if (j.is_number_integer()) {
                    error(site, what + " expects int, got a number out of range");
                    return std::nullopt;
                }
                return mismatch("int");
            case ValueKind::Float:
                // is_number accepts integers as well, so 2 is as good as 2.0.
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
                // An empty name is let through unchecked, and without a checker so is any other
                // name.
                if (!name.empty() && sprites_ && !sprites_(name)) {
                    error(site, what + ": unknown sprite " + in_quotes(name));
                    return std::nullopt;
                }
                return Value(Sprite{name});
            }
            case ValueKind::Object:
            case ValueKind::Component: {
                // An explicit null is allowed and gives an empty Value without a path lookup.
                if (j.is_null()) return Value();
                bool wants_component = kind == ValueKind::Component;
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
                // References are stored as ids, not as pointers.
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
                // The loop goes on after a bad item so that each one is reported, but a list with
                // a bad item gives no value at all. Items are counted from 1 in messages.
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
            // Neither kind has a JSON form here. resolve_component sends events to resolve_event
            // before it would call convert.
            case ValueKind::None:
            case ValueKind::Event:
                break;
        }
        error(site, what + " cannot be set from a layout");
        return std::nullopt;
    }

    // A reference to the loader's own checker; it holds because a Build is a local inside one
    // loader call.
    const SpriteChecker& sprites_;
    // The tree is built here, apart from the caller's scene, and moved over only when it is
    // complete and correct; a failed load dies with this scene, having woken nothing.
    Scene staging_;
    // Null when nothing was read ahead; build_include then reads each file itself.
    const ParsedIncludes* includes_;
    std::vector<std::unique_ptr<Json>> docs_;
    std::vector<std::unique_ptr<Context>> contexts_;
    std::vector<PendingComponent> pending_;
    // The files open at this moment, the outermost first, as canonical keys.
    std::vector<std::string> include_stack_;
    std::vector<LayoutIssue> errors_;
    std::vector<LayoutIssue> warnings_;
};

Vec2 screen_of(const GameObject* parent) {
    return parent && parent->scene() ? parent->scene()->screen_size() : kFallbackScreen;
}

LayoutIssue unreadable_layout(const std::string& path) {
    std::error_code ec;
    // The overload with an error code does not throw. If the check itself fails, the file is
    // described as missing.
    bool exists = fs::exists(path, ec);
    return {path, "", exists ? "cannot read layout file" : "no such layout file"};
}

// Reads ahead what a node's subtree includes, walking nodes the way the build does and finding
// files the way build_include will. A file that does not read or parse is left out: the build
// then tries it itself and reports it in its usual words.
void read_includes(const Json& node, const fs::path& dir, ParsedIncludes& out,
                   std::vector<std::string>& stack) {
    if (!node.is_object()) return;
    // Returns without looking at 'children', as build_node does, so no file is read that the build
    // would not ask for.
    if (auto inc = node.find("include"); inc != node.end()) {
        if (!inc->is_string()) return;
        fs::path path = include_path(dir, inc->get<std::string>());
        std::string file = path.string();
        // Already read, and its own includes are followed as part of that, so a file used by ten
        // nodes is read once.
        if (out.count(file)) return;
        // A cycle is the build's to report; reading ahead only must not follow it for ever.
        std::string key = canonical_key(path);
        if (std::find(stack.begin(), stack.end(), key) != stack.end()) return;
        std::optional<std::string> text = read_whole_file(path);
        if (!text) return;
        // Thrown away on purpose: build_include will parse the file again and record the error
        // with the node that asked for it.
        std::vector<LayoutIssue> reported_by_the_build;
        std::shared_ptr<const Json> doc = parse_json(*text, file, reported_by_the_build);
        if (!doc) return;
        out.emplace(file, doc);
        stack.push_back(std::move(key));
        // Includes inside the file are relative to that file, so the directory changes with it.
        // For plain children, below, it stays the same.
        read_includes(*doc, path.parent_path(), out, stack);
        stack.pop_back();
        return;
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const Json& child : *children) read_includes(child, dir, out, stack);
}

}  // namespace

// Parses a layout and reads its includes ahead without touching a scene. The errors cover the main
// text alone; an include that fails shows up when the layout is loaded. The source name need not
// be a real file, but includes are looked for in its directory.
ParsedLayout parse_layout_text(std::string_view text, std::string_view source_name) {
    ParsedLayout parsed;
    parsed.file = std::string(source_name);
    parsed.document = parse_json(text, parsed.file, parsed.errors);
    if (parsed.document) {
        // The layout itself is the first open file, so an include leading back to it is not
        // followed.
        std::vector<std::string> stack{canonical_key(fs::path(parsed.file))};
        read_includes(*parsed.document, fs::path(parsed.file).parent_path(), parsed.includes,
                      stack);
    }
    return parsed;
}

ParsedLayout parse_layout_file(const std::string& path) {
    std::optional<std::string> text = read_whole_file(path);
    if (!text) {
        ParsedLayout parsed;
        parsed.file = path;
        parsed.errors.push_back(unreadable_layout(path));
        return parsed;
    }
    return parse_layout_text(*text, path);
}

LayoutResult LayoutLoader::load_file(const std::string& path, GameObject* parent) const {
    Build build(sprite_exists_, screen_of(parent));
    std::optional<std::string> text = read_whole_file(path);
    if (!text) {
        LayoutIssue issue = unreadable_layout(path);
        // Passed through a Build so that an unreadable file is logged and returned like other
        // failures.
        build.error_at(issue.file, issue.node, issue.message);
        return build.report(nullptr);
    }
    return build.run(*text, path, parent);
}

LayoutResult LayoutLoader::load_text(std::string_view text, std::string_view source_name,
                                     GameObject* parent) const {
    // The source name appears in messages and fixes the directory from which relative includes are
    // read.
    Build build(sprite_exists_, screen_of(parent));
    return build.run(text, std::string(source_name), parent);
}

// Both the document and the includes are borrowed for the length of the call. With a null
// includes, or for a file missing from it, the load reads from disk.
LayoutResult LayoutLoader::load_parsed(const LayoutDocument& document, std::string_view source_name,
                                       GameObject* parent, const ParsedIncludes* includes) const {
    Build build(sprite_exists_, screen_of(parent), includes);
    return build.run_parsed(document, std::string(source_name), parent);
}

LayoutResult LayoutLoader::load_parsed(const ParsedLayout& parsed, GameObject* parent) const {
    if (!parsed.ok()) {
        Build build(sprite_exists_, screen_of(parent));
        // The errors found at parse time are recorded again here, so they are logged and returned
        // by the load that fails because of them.
        for (const LayoutIssue& e : parsed.errors) build.error_at(e.file, e.node, e.message);
        // Covers a ParsedLayout that is not ok yet lists no errors, so that a failed load still
        // says why.
        if (parsed.errors.empty()) build.error_at(parsed.file, "", "no layout document");
        return build.report(nullptr);
    }
    return load_parsed(*parsed.document, parsed.file, parent, &parsed.includes);
}

}  // namespace wz
