// The inside of the layout loader, shared by its files: reading (layout_read.cpp), building
// nodes and components (layout_build.cpp) and resolving fields and bindings (layout_resolve.cpp).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/layout/layout_loader.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace wz::layout_internal {

// Ordered, so that problems are reported in the order they appear in the file.
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

inline constexpr const char* kRootPath = ".";

// ---- Reading (layout_read.cpp) ------------------------------------------------------------

std::optional<std::string> read_whole_file(const fs::path& path);
// Parses one layout's text; on failure adds an issue placing the fault by line and column.
std::unique_ptr<Json> parse_json(std::string_view text, const std::string& file,
                                 std::vector<LayoutIssue>& errors);
// Where an include names a file: relative names are beside the including file.
fs::path include_path(const fs::path& including_dir, const std::string& name);
// The same file reached by two spellings of its path is still the same file.
std::string canonical_key(const fs::path& path);
LayoutIssue unreadable_layout(const std::string& path);

// ---- Words for messages (layout_build.cpp) ------------------------------------------------

const char* json_kind(const Json& j);
std::string in_quotes(std::string_view s);
std::string join(const std::vector<std::string>& names);
std::string field_names(const TypeInfo& type);
std::string handler_names(const TypeInfo& type);

// ---- One build ----------------------------------------------------------------------------

// One layout file's share of the tree: paths in it are relative to its own root.
struct Context {
    std::string file;
    fs::path dir;
    GameObject* root = nullptr;
};

// Where a message points: the file and the node path.
struct Site {
    const Context* ctx;
    std::string node;
};

// How a component reference finds its component on the object a path names.
struct ComponentLookup {
    std::function<Component*(GameObject*)> find;
    std::function<std::string()> type_name;
};

struct PendingComponent {
    Component* component;
    const Json* entry_json;
    const Context* ctx;
};

class Build {
public:
    Build(const SpriteChecker& sprites, Vec2 screen, LayoutFaults faults,
          const ParsedIncludes* includes = nullptr)
        : sprites_(sprites), faults_(faults), staging_(nullptr, screen), includes_(includes) {}

    LayoutResult run(std::string_view text, const std::string& file, GameObject* parent);
    LayoutResult run_parsed(const Json& doc, const std::string& file, GameObject* parent);
    LayoutResult report(GameObject* root);
    void error_at(const std::string& file, std::string node, std::string message);

private:
    // Second pass over everything built, then the move into the caller's tree.
    LayoutResult finish(GameObject* root, GameObject* parent);
    void error(const Site& site, std::string message);

    // First pass (layout_build.cpp): nodes and components.
    const Json* parse(std::string_view text, const std::string& file);
    GameObject* build_document(const Json& doc, const std::string& file);
    std::string child_label(GameObject* parent, size_t index) const;
    GameObject* build_node(const Json& j, GameObject* parent, Context& ctx, size_t index,
                           const std::string* forced_name = nullptr);
    std::optional<std::string> node_name(const Json& value, const Site& site);
    void build_children(GameObject& go, const Json& list, Context& ctx, const Site& site);
    void build_components(GameObject& go, const Json& list, Context& ctx, const Site& site);
    // A node made from another layout file's tree; the including node may rename it and
    // override its rect, active flag and tag.
    GameObject* build_include(const Json& j, GameObject* parent, Context& ctx, Site site);
    const Json* prepared_include(const std::string& file) const;
    void apply_rect(GameObject& go, const Json& j, const Site& site);
    void apply_anchor_preset(RectTransform& rt, const Json& value, const Site& site);

    // Second pass (layout_resolve.cpp): fields and bindings, once the whole tree exists.
    void resolve_component(const PendingComponent& p);
    void resolve_event(Event& event, const Json& list, const std::string& what, const Site& site);
    std::optional<EventBinding> resolve_binding(const Event& event, const Json& j,
                                                const std::string& bwhat, const Site& site);
    static GameObject* resolve_path(const Context& ctx, const std::string& path);
    static std::optional<std::vector<float>> numbers(const Json& j, size_t count);
    static std::optional<Color> parse_hex_colour(const std::string& s);
    std::optional<Color> parse_colour(const Json& j, const std::string& what, const Site& site);
    std::optional<Value> convert(ValueKind kind, ValueKind element, const Json& j,
                                 const std::string& what, const Site& site,
                                 const ComponentLookup& lookup);

    const SpriteChecker& sprites_;
    LayoutFaults faults_;
    // The tree is built here, apart from the caller's scene, and moved over only when it is
    // complete and correct; a failed load dies with this scene, having woken nothing.
    Scene staging_;
    const ParsedIncludes* includes_;
    std::vector<std::unique_ptr<Json>> docs_;
    std::vector<std::unique_ptr<Context>> contexts_;
    std::vector<PendingComponent> pending_;
    std::vector<std::string> include_stack_;
    std::vector<LayoutIssue> errors_;
    std::vector<LayoutIssue> warnings_;
    std::vector<LayoutIssue> skipped_;
};

}  // namespace wz::layout_internal
