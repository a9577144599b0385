// Finding the level layouts by name and building each when its level is first made; one broken
// layout costs that level, not the game.
#include "flow/level_catalog.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "core/object_names.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace wz::game {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLayoutPrefix = "Level-";
constexpr std::string_view kLayoutSuffix = ".json";

// The N of "Level-N.json", or nothing for any other file name.
std::optional<int> layout_number(const std::string& file_name) {
    // At least one character must stand between the 6 of the prefix and the 5 of the suffix, so 12
    // is the shortest name accepted. This also keeps the size subtractions below from wrapping
    // round.
    if (file_name.size() <= kLayoutPrefix.size() + kLayoutSuffix.size()) return std::nullopt;
    if (file_name.compare(0, kLayoutPrefix.size(), kLayoutPrefix) != 0) return std::nullopt;
    if (file_name.compare(file_name.size() - kLayoutSuffix.size(), kLayoutSuffix.size(),
                          kLayoutSuffix) != 0)
        return std::nullopt;
    // "Level-12.json" has 13 characters, so 13 - 6 - 5 = 2 are taken from position 6, giving "12".
    const std::string digits = file_name.substr(
        kLayoutPrefix.size(), file_name.size() - kLayoutPrefix.size() - kLayoutSuffix.size());
    auto n = parse_int(digits);
    // Level numbers start at 1, so "Level-0.json" is not a layout.
    if (!n || *n < 1) return std::nullopt;
    return n;
}

std::string layout_name(int number) {
    return std::string(kLayoutPrefix) + std::to_string(number);
}

// The loader's errors on one line, for the line that says the level cannot be played.
std::string faults_of(const LayoutResult& result) {
    // A result can fail without listing an error, and the fallback text keeps the fault from being
    // empty, which Build would read as "not tried yet".
    std::string out;
    for (const LayoutIssue& e : result.errors) out += (out.empty() ? "" : "; ") + e.to_string();
    return out.empty() ? "it built nothing" : out;
}

}  // namespace

int challenge_first_layout(int set) {
    // Sets count from 1: set 3 starts at 200 + 10 * 2 + 1 = 221 and ends at 200 + 10 * 3 = 230.
    return kChallengeBase + kChallengeSetSize * (set - 1) + 1;
}
int challenge_last_layout(int set) {
    return kChallengeBase + kChallengeSetSize * set;
}

namespace {

// Each mode's span of layout numbers: classic, Christmas, then the challenge sets.
std::vector<std::pair<int, int>> mode_ranges() {
    std::vector<std::pair<int, int>> ranges{{kClassicFirst, kClassicLast},
                                            {kChristmasFirst, kChristmasLast}};
    for (int set = 1; set <= kChallengeSets; ++set)
        ranges.emplace_back(challenge_first_layout(set), challenge_last_layout(set));
    return ranges;
}

}  // namespace

int LevelCatalog::Index(Engine& engine) {
    Scene& scene = engine.scene();
    // A second Index starts afresh, so the objects of the earlier list are destroyed before the
    // entries that refer to them are dropped.
    for (Entry& e : entries_) {
        if (GameObject* s = e.stand_in.get()) scene.destroy(s);
        if (GameObject* r = e.root.get()) scene.destroy(r);
    }
    entries_.clear();
    const fs::path folder = engine.services().resources.path(kLevelFolder);
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        Log::warning("levels: no folder " + folder.string() + "; there is nothing to play");
        return 0;
    }
    for (const auto& file : fs::directory_iterator(folder, ec)) {
        if (!file.is_regular_file(ec)) continue;
        if (auto n = layout_number(file.path().filename().string()))
            entries_.push_back({*n, file.path().string(), nullptr, nullptr, {}});
    }
    // Counted before the unwritten numbers join the list, so that the log can tell the two apart.
    const size_t files = entries_.size();
    // Entry k - 1 of a mode's list is level k, so a number not yet written, below one that is,
    // keeps its place: it is listed as a level that cannot be played rather than letting every
    // later level slide down one place.
    const auto number_before = [](const Entry& a, const Entry& b) { return a.number < b.number; };
    std::sort(entries_.begin(), entries_.end(), number_before);
    std::vector<Entry> missing;
    // Gaps are filled within each mode by itself. With classic files 1, 2 and 5, the highest is 5
    // and entries are added for 3 and 4, but none for 6 to 180. A mode without files has highest 0
    // and gets no entries.
    for (const auto& [first, last] : mode_ranges()) {
        int highest = 0;
        for (const Entry& e : entries_)
            if (e.number >= first && e.number <= last) highest = std::max(highest, e.number);
        for (int n = first; n < highest; ++n) {
            // The search relies on entries_ being sorted by number, which is why new entries
            // gather in a separate vector instead of being added during the loop.
            const bool listed = std::binary_search(entries_.begin(), entries_.end(),
                                                   Entry{n, {}, {}, {}, {}}, number_before);
            if (!listed)
                missing.push_back({n, (folder / (layout_name(n) + ".json")).string(), nullptr,
                                   nullptr, "no layout is written for it yet"});
        }
    }
    entries_.insert(entries_.end(), missing.begin(), missing.end());
    // The added entries sit at the end until this sort puts them in their places; Range depends on
    // number order.
    std::sort(entries_.begin(), entries_.end(), number_before);
    for (Entry& e : entries_) {
        // The name follows the number and the object stays inactive, since it serves as a token
        // for the level and holds none of its content.
        GameObject* stand_in = scene.create(layout_name(e.number), scene.templates());
        stand_in->set_active(false);
        e.stand_in = stand_in;
    }
    Log::info("levels: " + std::to_string(files) + " level layouts found" +
              (missing.empty() ? "" : ", " + std::to_string(missing.size()) + " not written yet"));
    // The count includes the unwritten levels: files 1, 2 and 5 return 5, not 3.
    return int(entries_.size());
}

std::vector<Ref<GameObject>> LevelCatalog::Range(int first, int last) {
    std::vector<Ref<GameObject>> out;
    // The position in the result is what the managers use as the level number within a mode, so
    // Range(181, 200) puts layout 183 at index 2, which is Christmas level 3.
    for (const Entry& e : entries_)
        if (e.number >= first && e.number <= last && e.stand_in) out.push_back(e.stand_in);
    return out;
}

LevelCatalog::Entry* LevelCatalog::EntryOf(const GameObject& stand_in) {
    for (Entry& e : entries_)
        if (e.stand_in.get() == &stand_in) return &e;
    return nullptr;
}

GameObject* LevelCatalog::Template(GameObject& level) {
    Entry* entry = EntryOf(level);
    // A level list filled in by the scene's own layout holds real templates, which have no entry
    // here and are returned as they are.
    return entry ? Build(*entry) : &level;
}

GameObject* LevelCatalog::Build(Entry& entry) {
    if (GameObject* root = entry.root.get()) return root;
    const std::string file = fs::path(entry.path).filename().string();
    // A fault set earlier, by a failed try or by Index for an unwritten number, skips the load and
    // goes straight to the log line, which is therefore repeated at each request.
    if (entry.fault.empty()) {
        Scene* scene = entry.stand_in ? entry.stand_in->scene() : nullptr;
        if (!scene) {
            entry.fault = "the scene it was listed in is gone";
        } else {
            // The built root goes under the scene's templates, apart from the play area. The
            // loader is made without kContentFaults, the setting the boot scenes use to skip
            // faulty items.
            LayoutResult result = LayoutLoader().load_file(entry.path, scene->templates());
            const std::string expected = layout_name(entry.number);
            if (!result.ok()) {
                entry.fault = faults_of(result);
                // A failed load can still leave a partly built root, which would otherwise remain
                // among the templates.
                if (result.root) scene->destroy(result.root);
            } else if (result.root->name() != expected) {
                // Its script would read another level's texts; better not to play it than to
                // mislead.
                entry.fault = "its root is named \"" + result.root->name() + "\", expected \"" +
                              expected + "\"";
                scene->destroy(result.root);
            } else {
                entry.root = result.root;
                Log::info("levels: " + file + " built");
                return result.root;
            }
        }
    }
    Log::error("levels: " + file + " cannot be played: " + entry.fault);
    return nullptr;
}

std::vector<Ref<GameObject>> LevelCatalog::Layouts(int first, int last) {
    std::vector<Ref<GameObject>> out;
    // Unlike Range, this reads and builds every layout in the span, and positions shift when one
    // fails, so an index here is not a level number.
    for (Entry& e : entries_)
        if (e.number >= first && e.number <= last)
            if (GameObject* root = Build(e)) out.push_back(root);
    return out;
}

}  // namespace wz::game
