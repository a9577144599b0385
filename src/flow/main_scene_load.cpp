// Building the main scene's background load: its files, the level folder, the texts and warm files.
#include "flow/main_scene_load.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "flow/level_catalog.h"
#include "localization/language_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/render/sprite_catalog.h"
#include "platform/services/services.h"

namespace wz::game {
namespace {

namespace fs = std::filesystem;

// Collects the files to be read while the loading screen is up and returns them as one request.
// Pictures come from the alias table, resolved through the sprite catalog; fonts come from a list
// of names for the device language, searched for in the desktop font folders. Both searches skip
// what they cannot find, so a missing table or font shortens the lists and does not stop the
// request from being built.
constexpr const char* kLatinRegular = "NotoSans-Regular.ttf";
constexpr const char* kLatinBold = "NotoSans-Bold.ttf";

// Device languages whose labels need a family of their own, by play-script language code.
const std::unordered_map<std::string, std::vector<std::string>>& script_fonts() {
    // Lookup is by the exact code, which is why "zh" and "zh-Hant" each have an entry although
    // they share the same files.
    static const std::unordered_map<std::string, std::vector<std::string>> table = {
        {"ar", {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"}},
        {"hi", {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"}},
        {"th", {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf"}},
        {"zh", {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"}},
        {"zh-Hant", {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"}},
        {"ja", {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"}},
        {"ko", {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"}},
    };
    return table;
}

// Where fontconfig looks on a desktop system, user folders first.
std::vector<std::string> font_folders() {
    std::vector<std::string> folders;
    // The second test skips a variable that is set but empty, which would otherwise give the
    // folder "/fonts" at the root.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        folders.push_back(std::string(data) + "/fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.push_back(std::string(home) + "/.local/share/fonts");
        folders.push_back(std::string(home) + "/.fonts");
    }
    folders.push_back("/usr/local/share/fonts");
    folders.push_back("/usr/share/fonts");
    return folders;
}

// The picture files behind every name of the alias table, through the renderer's own lookup.
std::vector<std::string> sprite_files(const Resources& content) {
    std::vector<std::string> files;
    PathResolver resolve = content_root_resolver(content.root());
    std::ifstream in(resolve(SpriteCatalog::kAliasFile));
    if (!in) return files;
    // The two flags turn exceptions off and let the file contain comments. Broken JSON then gives
    // a discarded value, which is not an object, so the next line returns an empty list.
    nlohmann::json table = nlohmann::json::parse(in, nullptr, false, true);
    if (!table.is_object()) return files;
    SpriteCatalog catalog(resolve);
    std::unordered_map<std::string, bool> seen;
    for (const auto& [name, target] : table.items()) {
        const SpriteEntry* entry = catalog.find(name);
        // Several names may lead to the same picture. The lookup in `seen` adds a path as false
        // the first time, so each path is listed once.
        if (!entry || seen[entry->path]) continue;
        seen[entry->path] = true;
        files.push_back(fs::absolute(entry->path).string());
    }
    return files;
}

}  // namespace

std::vector<std::string> font_files_for_language(const std::string& language_code) {
    std::vector<std::string> names = {kLatinRegular, kLatinBold};
    auto it = script_fonts().find(language_code);
    // The script's files are added after the Latin ones: "th" yields four names, while a code
    // without an entry yields just the two Latin ones.
    if (it != script_fonts().end()) names.insert(names.end(), it->second.begin(), it->second.end());
    return names;
}

std::vector<std::string> find_font_files(const std::vector<std::string>& names,
                                         const std::vector<std::string>& folders) {
    std::unordered_map<std::string, std::string> found;
    for (const std::string& folder : folders) {
        // The error_code forms keep file system errors from throwing. A folder that fails part way
        // ends its own walk, and the search goes on with the next folder.
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(
                 folder, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const std::string file = it->path().filename().string();
            // The first path found for a file name wins, so the order of `folders` is a priority:
            // a font in the user's folder is taken over one of the same name in /usr/share/fonts.
            if (!found.count(file)) found[file] = it->path().string();
        }
    }
    // Results follow the order of `names`, not the order in which the walk met the files.
    std::vector<std::string> out;
    for (const std::string& name : names)
        if (auto f = found.find(name); f != found.end()) out.push_back(f->second);
    return out;
}

SceneLoadRequest main_scene_request(Engine& engine, const std::string& scene_name) {
    const Services& services = engine.services();
    SceneLoadRequest request = SceneLoadRequest::for_scene(scene_name);
    request.template_folders.push_back({kLevelFolder, true});
    request.texts.push_back({kStringTablePath, true});
    // Pictures are queued before fonts.
    for (const std::string& file : sprite_files(services.resources))
        request.warm_files.push_back({file, true});
    for (const std::string& file : find_font_files(
             font_files_for_language(services.device.system_language), font_folders()))
        request.warm_files.push_back({file, true});
    return request;
}

}  // namespace wz::game
