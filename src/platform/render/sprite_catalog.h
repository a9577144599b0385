// The sprite table: readable names to picture files, with nine-slice borders and native sizes.
#pragma once

#include "platform/base/math.h"

#include <string_view>

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/image_mesh.h"

namespace wz {

// Maps a path relative to the repository root ("content/sprites/aliases.json",
// "node_modules/@twemoji/svg/1f418.svg") to one that opens.
using PathResolver = std::function<std::string(const std::string& repo_relative)>;

// Resolves against a fixed repository root folder.
PathResolver root_path_resolver(std::string root);
// Resolves "content/..." inside `content_root` (where an installed game keeps its content, as
// Resources::root() names it) and everything else beside that folder.
PathResolver content_root_resolver(std::string content_root);

struct SpriteEntry {
    std::string path;  // resolved file path
    bool svg = false;
    SpriteBorder border;
    std::optional<Vec2> native_size;  // declared in the table; otherwise the file's own size
};

class SpriteCatalog {
public:
    static constexpr const char* kAliasFile = "content/sprites/aliases.json";

    // Loads the alias table; a missing or broken table is logged and leaves only direct names.
    explicit SpriteCatalog(PathResolver resolve);

    // A name from the table, "twemoji:<code points>", or a file under content/sprites/.
    // Null for a name nothing matches (the table is not asked twice for the same name).
    const SpriteEntry* find(const std::string& name);

    // Adds or replaces one entry in code (tests, generated pictures).
    void add(const std::string& name, SpriteEntry entry);

    const PathResolver& resolver() const { return resolve_; }

private:
    std::optional<SpriteEntry> resolve_target(const std::string& target);
    void load_table();

    PathResolver resolve_;
    std::unordered_map<std::string, SpriteEntry> entries_;
    std::unordered_map<std::string, std::string> aliases_;  // name -> target, as written
    std::unordered_set<std::string> missing_;
};

// The size an SVG document declares for itself (its width and height, else its viewBox),
// read from the text without rasterising it; nothing when the root element says neither.
std::optional<Vec2> svg_intrinsic_size(std::string_view svg_text);

}  // namespace wz
