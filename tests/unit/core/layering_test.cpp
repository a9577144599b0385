// The include rules of the source tree: the engine knows nothing of the game, the core stands on
// the engine alone, and a batch folder of levels keeps to its own helpers (what levels of more
// than one folder share lives in the toolkit). A stray include is a fault here long before it
// tangles the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace wz {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(WIZZLE_SOURCE_DIR) / "src";

// The project's own includes of a file: the paths inside `#include "..."`.
std::vector<std::string> includes_of(const fs::path& file) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_search(line, m, kInclude)) found.push_back(m[1]);
    return found;
}

std::vector<fs::path> sources_under(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".inc"))
            files.push_back(entry.path());
    }
    return files;
}

std::string top_folder(const std::string& include) {
    return include.substr(0, include.find('/'));
}

struct LayerRule {
    const char* layer;                  // folder under src/
    std::set<std::string> may_include;  // top folders its files may include from
};

// Includes outside these folders (a system header written with quotes, a generated list) are
// not the project's layers and are let through.
const std::set<std::string> kLayers = {"platform", "core",    "flow",   "ui",  "meta",
                                       "localization", "toolkit", "levels", "app"};

class Layering : public ::testing::TestWithParam<LayerRule> {};

TEST_P(Layering, IncludesPointOnlyDown) {
    const LayerRule& rule = GetParam();
    std::vector<std::string> strays;
    for (const fs::path& file : sources_under(kSourceRoot / rule.layer))
        for (const std::string& include : includes_of(file)) {
            const std::string top = top_folder(include);
            if (kLayers.count(top) && !rule.may_include.count(top))
                strays.push_back(fs::relative(file, kSourceRoot).string() + " includes " + include);
        }
    EXPECT_TRUE(strays.empty()) << ::testing::PrintToString(strays);
}

INSTANTIATE_TEST_SUITE_P(SourceTree, Layering,
                         ::testing::Values(LayerRule{"platform", {"platform"}},
                                           LayerRule{"core", {"core", "platform"}}),
                         [](const auto& info) { return std::string(info.param.layer); });

TEST(Layering, ABatchFolderIncludesNoOtherBatchFoldersHelpers) {
    std::vector<std::string> strays;
    for (const auto& batch : fs::directory_iterator(kSourceRoot / "levels")) {
        if (!batch.is_directory()) continue;
        const std::string own = "levels/" + batch.path().filename().string() + "/";
        for (const fs::path& file : sources_under(batch.path()))
            for (const std::string& include : includes_of(file))
                if (top_folder(include) == "levels" && include.rfind(own, 0) != 0)
                    strays.push_back(fs::relative(file, kSourceRoot).string() + " includes " +
                                     include + " (shared helpers belong in toolkit/)");
    }
    EXPECT_TRUE(strays.empty()) << ::testing::PrintToString(strays);
}

TEST(Layering, TheRulesSeeTheSourceTree) {
    // Guards the checks above against passing on an empty or moved tree.
    EXPECT_FALSE(sources_under(kSourceRoot / "core").empty());
    EXPECT_FALSE(includes_of(kSourceRoot / "core" / "game_manager.cpp").empty());
}

}  // namespace
}  // namespace wz
