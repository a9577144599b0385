// Finding and loading the level layouts; one broken layout costs that level, not the game.
#include "flow/level_catalog.h"

#include <algorithm>
#include <filesystem>

#include "core/object_names.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/services/services.h"

namespace wz::game {
namespace {

namespace fs = std::filesystem;

// Fills a static list of level templates, ordered by layout number, which Range cuts into the
// lists the modes play. Load reads the files from the folder itself, while Adopt takes layouts
// built earlier; both empty the list first and pass their candidates through Keep, which decides
// what enters. One of them must run before Range is asked for a slice, since an unfilled list
// gives an empty one.
constexpr std::string_view kLayoutPrefix = "Level-";
constexpr std::string_view kLayoutSuffix = ".json";

// The N of "Level-N.json", or nothing for any other file name.
std::optional<int> layout_number(const std::string& file_name) {
    // Prefix and suffix take 11 characters, so "Level-.json", exactly 11 long, has no number and
    // is refused. "Level-12.json" has 13, which leaves "12" to parse.
    if (file_name.size() <= kLayoutPrefix.size() + kLayoutSuffix.size()) return std::nullopt;
    if (file_name.compare(0, kLayoutPrefix.size(), kLayoutPrefix) != 0) return std::nullopt;
    if (file_name.compare(file_name.size() - kLayoutSuffix.size(), kLayoutSuffix.size(),
                          kLayoutSuffix) != 0)
        return std::nullopt;
    const std::string digits = file_name.substr(
        kLayoutPrefix.size(), file_name.size() - kLayoutPrefix.size() - kLayoutSuffix.size());
    auto n = parse_int(digits);
    if (!n || *n < 1) return std::nullopt;
    return n;
}

}  // namespace

// Sets count from 1. Set 2 starts at 200 + 10 * 1 + 1 = 211 and ends at 200 + 10 * 2 = 220; a set
// of 0 would give 191 to 200, inside the Christmas range.
int challenge_first_layout(int set) {
    return kChallengeBase + kChallengeSetSize * (set - 1) + 1;
}
int challenge_last_layout(int set) {
    return kChallengeBase + kChallengeSetSize * set;
}

int LevelCatalog::Load(Engine& engine) {
    templates_.clear();
    const fs::path folder = engine.services().resources.path(kLevelFolder);
    std::error_code ec;
    // With an error_code, is_directory answers false instead of throwing, so a path that cannot be
    // examined ends in the warning.
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        Log::warning("levels: no folder " + folder.string() + "; there is nothing to play");
        return 0;
    }
    std::vector<std::pair<int, fs::path>> files;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        if (auto n = layout_number(entry.path().filename().string()))
            files.emplace_back(*n, entry.path());
    }
    // Directory order is unspecified. The pairs compare by number first, so 2 comes before 10,
    // which sorting by file name would not give; Range relies on this order.
    std::sort(files.begin(), files.end());

    LayoutLoader loader;
    for (const auto& [number, path] : files)
        Keep(engine, number, path.filename().string(),
             loader.load_file(path.string(), engine.scene().templates()));
    Log::info("levels: " + std::to_string(templates_.size()) + " level layouts loaded");
    return int(templates_.size());
}

int LevelCatalog::Adopt(Engine& engine, const std::vector<LoadedLayout>& layouts) {
    templates_.clear();
    for (const LoadedLayout& layout : layouts) {
        const std::string file_name = fs::path(layout.path).filename().string();
        if (auto number = layout_number(file_name)) Keep(engine, *number, file_name, layout.result);
    }
    // Layouts arrive in the caller's order, so the kept entries are sorted afterwards to give
    // Range the same number order as Load does.
    std::sort(templates_.begin(), templates_.end(),
              [](const Entry& a, const Entry& b) { return a.number < b.number; });
    Log::info("levels: " + std::to_string(templates_.size()) + " level layouts loaded");
    return int(templates_.size());
}

void LevelCatalog::Keep(Engine& engine, int number, const std::string& file_name,
                        const LayoutResult& result) {
    if (!result.ok()) {
        Log::error("levels: layout " + file_name + " left out: " + result.error_text());
        // A failed load can still hand back a root, which would otherwise stay in the scene.
        if (result.root) engine.scene().destroy(result.root);
        return;
    }
    const std::string expected = std::string(kLayoutPrefix) + std::to_string(number);
    if (result.root->name() != expected) {
        // Its script would read another level's texts; better to leave it out than to mislead.
        Log::error("levels: layout " + file_name + " has a root named \"" + result.root->name() +
                   "\", expected \"" + expected + "\"; left out");
        engine.scene().destroy(result.root);
        return;
    }
    templates_.push_back({number, result.root});
}

std::vector<Ref<GameObject>> LevelCatalog::Range(int first, int last) {
    std::vector<Ref<GameObject>> out;
    // A template destroyed since it was loaded is skipped. Gaps close up: with 181 and 183 loaded,
    // the Christmas slice has two entries and 183 is the second, so a place in the slice is not a
    // layout number.
    for (const Entry& e : templates_)
        if (e.number >= first && e.number <= last && e.root) out.push_back(e.root);
    return out;
}

}  // namespace wz::game
