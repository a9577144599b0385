// Reads content/sprites/aliases.json, so layouts name pictures in words and a picture can be
// swapped in one place.
#include "platform/render/sprite_catalog.h"

#include <cstdlib>

#include <cstdio>

#include <cctype>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"

namespace wz {
namespace {

constexpr const char* kTwemojiPrefix = "twemoji:";
constexpr const char* kTwemojiFolder = "node_modules/@twemoji/svg/";
constexpr const char* kSpriteFolder = "content/sprites/";
// Twemoji artwork has no pixel size of its own (a 36-unit view box); "native size" gives it
// the size of a scene's main object, which is drawn at least this big.
constexpr float kTwemojiNativePixels = 160;

bool ends_with(const std::string& s, const char* suffix) {
    std::string_view x(suffix);
    return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

bool is_picture_file(const std::string& s) {
    return ends_with(s, ".svg") || ends_with(s, ".png") || ends_with(s, ".SVG") ||
           ends_with(s, ".PNG");
}

}  // namespace

// Joining with the path operator means an absolute `rel` replaces `root` instead of being added to
// it.
PathResolver root_path_resolver(std::string root) {
    return [root = std::move(root)](const std::string& rel) {
        return (std::filesystem::path(root) / rel).string();
    };
}

// With a content root of "/game/content", "content/sprites/a.png" becomes
// "/game/content/sprites/a.png", while "node_modules/x.svg" has no "content/" prefix and becomes
// "/game/node_modules/x.svg".
PathResolver content_root_resolver(std::string content_root) {
    return [root = std::filesystem::path(std::move(content_root))](const std::string& rel) {
        constexpr std::string_view kContent = "content/";
        if (rel.rfind(kContent, 0) == 0) return (root / rel.substr(kContent.size())).string();
        return (root.parent_path() / rel).string();
    };
}

SpriteCatalog::SpriteCatalog(PathResolver resolve) : resolve_(std::move(resolve)) {
    load_table();
}

void SpriteCatalog::load_table() {
    std::string path = resolve_(kAliasFile);
    std::ifstream in(path);
    if (!in) {
        Log::warning("sprites: no alias table at " + path);
        return;
    }
    // The last argument turns parse exceptions off, so broken JSON comes back as a discarded value
    // and is caught by the test below.
    nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (table.is_discarded() || !table.is_object()) {
        Log::error("sprites: " + path + " is not a JSON object of name: file entries");
        return;
    }
    // Plain strings are stored as written and resolved by the first find(), whereas object entries
    // are resolved now because their border and size need a SpriteEntry to live in. Object entries
    // therefore skip the file-exists check in find().
    for (auto& [name, value] : table.items()) {
        if (value.is_string()) {
            aliases_[name] = value.get<std::string>();
            continue;
        }
        if (!value.is_object() || !value.contains("file") || !value["file"].is_string()) {
            Log::error("sprites: " + path + ": entry '" + name +
                       "' must be a file name or {\"file\": ..., \"border\": [l, b, r, t]}");
            continue;
        }
        auto entry = resolve_target(value["file"].get<std::string>());
        if (!entry) {
            Log::error("sprites: " + path + ": entry '" + name + "' names an unusable file");
            continue;
        }
        // An absent border reads as null and leaves the default without a message; only a border
        // that is present in another shape is logged, and the entry is still kept.
        const auto& border = value.value("border", nlohmann::json());
        if (border.is_array() && border.size() == 4) {
            entry->border = {border[0].get<float>(), border[1].get<float>(), border[2].get<float>(),
                             border[3].get<float>()};
        } else if (!border.is_null()) {
            Log::error("sprites: " + path + ": '" + name +
                       "' border must be [left, bottom, right, top]");
        }
        const auto& size = value.value("size", nlohmann::json());
        if (size.is_array() && size.size() == 2) {
            entry->native_size = Vec2{size[0].get<float>(), size[1].get<float>()};
        }
        entries_[name] = *entry;
    }
}

// Turns a target into an entry without touching the disk; the caller decides whether the file has
// to exist. "twemoji:1f418" gives "node_modules/@twemoji/svg/1f418.svg" before the resolver maps
// it.
std::optional<SpriteEntry> SpriteCatalog::resolve_target(const std::string& target) {
    SpriteEntry entry;
    if (target.rfind(kTwemojiPrefix, 0) == 0) {
        std::string code = target.substr(std::string_view(kTwemojiPrefix).size());
        if (code.empty()) return std::nullopt;
        entry.path = resolve_(std::string(kTwemojiFolder) + code + ".svg");
        entry.svg = true;
        entry.native_size = Vec2{kTwemojiNativePixels, kTwemojiNativePixels};
        return entry;
    }
    // Two dots in a row are refused anywhere in the name, even in "a..b.png". A plain word without
    // a picture suffix also ends here, which is how find() tells an unknown name from a missing
    // file.
    if (!is_picture_file(target) || target.find("..") != std::string::npos) return std::nullopt;
    entry.path = resolve_(std::string(kSpriteFolder) + target);
    entry.svg = ends_with(target, ".svg") || ends_with(target, ".SVG");
    return entry;
}

// Looks in the resolved entries first, then in the names already known to fail, and only then
// resolves and checks the disk. Either outcome is remembered, so a file that appears later under a
// missed name is not noticed until add() is called for it.
const SpriteEntry* SpriteCatalog::find(const std::string& name) {
    if (auto it = entries_.find(name); it != entries_.end()) return &it->second;
    if (missing_.count(name)) return nullptr;
    // Aliases are followed one step only: the target goes to resolve_target(), not back through
    // the table.
    auto alias = aliases_.find(name);
    std::optional<SpriteEntry> entry =
        resolve_target(alias != aliases_.end() ? alias->second : name);
    if (!entry || !std::filesystem::exists(entry->path)) {
        // Once per name: whoever draws it shows an outline in its place.
        missing_.insert(name);
        if (entry)
            Log::warning("sprites: '" + name + "' has no picture: " + entry->path +
                         " is missing; an outline stands in");
        else
            Log::warning("sprites: no sprite named '" + name + "' in " + resolve_(kAliasFile) +
                         "; an outline stands in");
        return nullptr;
    }
    // Elements of an unordered_map keep their address when it grows, so the returned pointer
    // outlives later lookups.
    return &(entries_[name] = *entry);
}

// Replacing an entry assigns in place, so a pointer find() gave out earlier for this name shows
// the new contents.
void SpriteCatalog::add(const std::string& name, SpriteEntry entry) {
    missing_.erase(name);
    entries_[name] = std::move(entry);
}

namespace {

// The value of attribute `name` inside the tag text, or empty.
std::string_view attribute(std::string_view tag, std::string_view name) {
    // A hit counts only at the start of a word and when followed by "=", so looking for "width"
    // passes over "stroke-width" and the search goes on one character later.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        bool starts_word = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t eq = at + name.size();
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
        if (!starts_word || eq >= tag.size() || tag[eq] != '=') continue;
        size_t open = tag.find_first_of("\"'", eq);
        if (open == std::string_view::npos) return {};
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside. The result is a view into the tag's text.
        size_t close = tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) return {};
        return tag.substr(open + 1, close - open - 1);
    }
    return {};
}

// A length such as "36", "36px" or "36.5"; percentages and other units give nothing.
std::optional<float> svg_length(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // strtof needs a terminated string, which a view does not promise, hence the copy. For "36px"
    // it stops at "px" and 36 is returned; for "100%" the rest is "%" and nothing is.
    std::string s(text);
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    std::string_view unit(end);
    if (end == s.c_str() || !(unit.empty() || unit == "px") || v <= 0) return std::nullopt;
    return v;
}

}  // namespace

std::optional<Vec2> svg_intrinsic_size(std::string_view svg_text) {
    size_t start = svg_text.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    size_t end = svg_text.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view tag = svg_text.substr(start, end - start);
    auto w = svg_length(attribute(tag, "width"));
    auto h = svg_length(attribute(tag, "height"));
    // Both lengths must be usable, otherwise the viewBox decides: width="100%" height="50"
    // viewBox="0 0 36 36" gives 36 x 36.
    if (w && h) return Vec2{*w, *h};
    std::string box(attribute(tag, "viewBox"));
    float x = 0, y = 0, bw = 0, bh = 0;
    // Commas become spaces because the scan below skips only white space between numbers, so
    // "0,0,36,36" reads as four values. A missing viewBox is an empty string, which scans as fewer
    // than four.
    for (char& c : box)
        if (c == ',') c = ' ';
    if (std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &bw, &bh) == 4 && bw > 0 && bh > 0)
        return Vec2{bw, bh};
    return std::nullopt;
}

}  // namespace wz
