// Builds game-object trees from layout files, checking every name and value against the registry.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wz {

class GameObject;

// Answers whether a sprite name exists; the sprite table belongs to the renderer, not to us.
using SpriteChecker = std::function<bool(std::string_view)>;

// One problem found in a layout: which file, which node ("Level-9/Buttons/okButton"; empty for
// problems with the file as a whole) and what was wrong, naming the component, field or handler.
struct LayoutIssue {
    std::string file;
    std::string node;
    std::string message;

    // "file: node: message", or "file: message" when no node is concerned.
    std::string to_string() const;
};

// What a load does with a fault in the content it reads: an unknown component type or field,
// a value of the wrong kind, a binding or a path that leads nowhere, a child that cannot be made.
enum class LayoutFaults {
    // Any fault fails the whole load and nothing is built: tools, tests and the fuzz targets
    // see every fault as the error it is.
    FailLoad,
    // The game's own content on a player's device: each fault is logged once, naming the file
    // and the node, and left out (no such component, the field keeps its default, no such
    // binding or child), and the rest of the tree is built, so a screen still arrives rather
    // than a start-up that never ends. A document that does not parse still builds nothing.
    SkipAndLog,
};

struct LayoutResult {
    // The loaded tree's root, already under the parent; null when anything was wrong.
    GameObject* root = nullptr;
    // Everything wrong with the layout, not just the first fault.
    std::vector<LayoutIssue> errors;
    // Faults a SkipAndLog load left out of the tree it built, each logged as an error.
    std::vector<LayoutIssue> skipped;
    // Things that load but are probably mistakes (siblings sharing a name).
    std::vector<LayoutIssue> warnings;

    bool ok() const { return root != nullptr && errors.empty(); }
    // Every error on its own line, for logs and test failures.
    std::string error_text() const;
};

// A layout's JSON as the loader reads it: keys keep their order, so problems are reported in
// file order.
using LayoutDocument = nlohmann::ordered_json;
// Included layouts already read and parsed, by the path the loader looks for: the including
// file's folder joined with the include's name, lexically normalised.
using ParsedIncludes = std::unordered_map<std::string, std::shared_ptr<const LayoutDocument>>;

// A layout file read and parsed but not yet built, with every layout it includes. Preparing one
// touches no scene and no registry, so a worker thread may do it for the main thread to build.
struct ParsedLayout {
    std::string file;  // names the layout in messages; its includes are looked up beside it
    std::shared_ptr<const LayoutDocument> document;  // null when the file did not read or parse
    // Includes that did not read or parse are missing here; building reports them.
    ParsedIncludes includes;
    std::vector<LayoutIssue> errors;  // why there is no document

    bool ok() const { return document != nullptr && errors.empty(); }
};

// Reads and parses the file and, transitively, the layouts it includes. Builds nothing.
ParsedLayout parse_layout_file(const std::string& path);
// The same for text in memory; `source_name` stands for its path.
ParsedLayout parse_layout_text(std::string_view text, std::string_view source_name);

// Reads the layout format described in docs/layouts.md. A load is all or nothing: the tree is
// built apart from the caller's scene and moved under the parent only once every node, field
// and binding checked out, so a failed load leaves no trace and a good one delivers lifecycle
// calls only if the parent is active (layouts loaded under the scene's templates stay asleep).
class LayoutLoader {
public:
    explicit LayoutLoader(SpriteChecker sprite_exists = {},
                          LayoutFaults faults = LayoutFaults::FailLoad)
        : sprite_exists_(std::move(sprite_exists)), faults_(faults) {}
    explicit LayoutLoader(LayoutFaults faults) : faults_(faults) {}

    // Without a checker any sprite name is accepted.
    void set_sprite_checker(SpriteChecker sprite_exists) {
        sprite_exists_ = std::move(sprite_exists);
    }

    // Includes are looked up beside the file that names them.
    LayoutResult load_file(const std::string& path, GameObject* parent) const;
    // `source_name` names the text in messages; includes are looked up beside it.
    LayoutResult load_text(std::string_view text, std::string_view source_name,
                           GameObject* parent) const;
    // Builds a document parsed earlier. `source_name` names it in messages and places its
    // includes, which come from `includes` when found there and from disk otherwise.
    LayoutResult load_parsed(const LayoutDocument& document, std::string_view source_name,
                             GameObject* parent, const ParsedIncludes* includes = nullptr) const;
    // A prepared file; one that did not parse comes back with its parse errors.
    LayoutResult load_parsed(const ParsedLayout& parsed, GameObject* parent) const;

private:
    SpriteChecker sprite_exists_;
    LayoutFaults faults_ = LayoutFaults::FailLoad;
};

}  // namespace wz
