// The level catalogue: layouts listed by name at start-up, each read when its level is first
// made, and a broken one costing only its own level.
#include "flow/level_catalog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_test_support.h"
#include "platform/base/log.h"
#include "platform/ui/button.h"

namespace wz::game::test {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(WIZZLE_SOURCE_DIR) / "content";

std::string read_file(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

// A content folder of the real content's parts, with a level folder of layouts 1 and 2 as they
// are and layout 3 as the case writes it.
struct BrokenCase {
    const char* name;
    std::string (*layout)();
    const char* fault;  // what the log must say about it
};

const BrokenCase kBrokenCases[] = {
    {"NotJson", [] { return std::string(R"({"name": "Level-3", "children": [)"); },
     "malformed JSON"},
    {"BindingToAMissingObject",
     [] {
         std::string text = read_file(kContent / "levels" / "Level-3.json");
         const std::string binding = R"j({"handler": "Level03.Wrong", "arg": "wrong (1)"})j";
         const size_t at = text.find(binding);
         if (at != std::string::npos)
             text.replace(at, binding.size(),
                          R"j({"target": "gone", "handler": "Level03.Wrong", "arg": "wrong (1)"})j");
         return text;
     },
     "no object at target path 'gone'"},
};

class BrokenLayout : public GameTest, public ::testing::WithParamInterface<BrokenCase> {
protected:
    void before_boot() override {
        content_ = fs::path(testing::TempDir()) /
                   ("broken-layout-" + std::to_string(getpid()) + "-" + GetParam().name);
        fs::remove_all(content_);
        fs::create_directories(content_ / "levels");
        for (const auto& entry : fs::directory_iterator(kContent))
            if (entry.path().filename() != "levels")
                fs::create_directory_symlink(entry.path(), content_ / entry.path().filename());
        for (const char* file : {"Level-1.json", "Level-2.json"})
            fs::copy_file(kContent / "levels" / file, content_ / "levels" / file);
        layout_ = content_ / "levels" / "Level-3.json";
        const std::string broken = GetParam().layout();
        ASSERT_NE(broken, read_file(kContent / "levels" / "Level-3.json"))
            << "the case no longer breaks Level-3.json";
        write_file(layout_, broken);
        engine.services().resources = Resources(content_.string());
        Log::clear_recent();
    }
    void TearDown() override { fs::remove_all(content_); }

    fs::path content_;
    fs::path layout_;
};

TEST_P(BrokenLayout, CostsOnlyItsOwnLevelAndSaysWhyWhenItIsMade) {
    // The game started (SetUp asserts it) without reading a layout: all three are listed.
    EXPECT_EQ(LevelCatalog::Count(), 3);
    EXPECT_EQ(classic().levels.size(), 3u);
    EXPECT_FALSE(Log::contains("Level-3.json")) << "a layout was read at start-up";
    EXPECT_FALSE(Log::contains("Level-2.json built"));

    std::string error;
    ASSERT_TRUE(choose_level(engine, "classic", 3, error)) << error;
    step(2);
    EXPECT_TRUE(Log::contains("levels: Level-3.json cannot be played: " + layout_.string()))
        << "the error names the file";
    EXPECT_TRUE(Log::contains(GetParam().fault)) << "the error names the fault";
    EXPECT_EQ(level_on_screen(), nullptr);
    // The play screen is not a dead end: its back button is there and goes back.
    ASSERT_TRUE(ui().backButton);
    EXPECT_TRUE(ui().backButton->game_object()->active_in_hierarchy());
    ui().OnBackButtonClick();
    step();
    EXPECT_EQ(GameManager::gameState, GameState::Menu_Level);

    // The other levels play, each built when first made.
    ASSERT_TRUE(choose_level(engine, "classic", 2, error)) << error;
    step(2);
    EXPECT_TRUE(Log::contains("levels: Level-2.json built"));
    ASSERT_NE(level_script_on_screen(), nullptr);
    EXPECT_EQ(level_on_screen()->name(), "Level-2(Clone)");
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenLayout, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Levels are written out of order: with layouts 1 and 3 and no 2, level 3 is still the third
// place of the list, and the second is a level that cannot be played, not a dead end.
class GapInTheCatalogue : public GameTest {
protected:
    void before_boot() override {
        content_ = fs::path(testing::TempDir()) / ("gap-in-the-catalogue-" + std::to_string(getpid()));
        fs::remove_all(content_);
        fs::create_directories(content_ / "levels");
        for (const auto& entry : fs::directory_iterator(kContent))
            if (entry.path().filename() != "levels")
                fs::create_directory_symlink(entry.path(), content_ / entry.path().filename());
        for (const char* file : {"Level-1.json", "Level-3.json"})
            fs::copy_file(kContent / "levels" / file, content_ / "levels" / file);
        engine.services().resources = Resources(content_.string());
        Log::clear_recent();
    }
    void TearDown() override { fs::remove_all(content_); }

    fs::path content_;
};

TEST_F(GapInTheCatalogue, ALevelKeepsItsNumberAndTheMissingOneSaysSo) {
    ASSERT_EQ(classic().levels.size(), 3u);
    std::string error;
    ASSERT_TRUE(choose_level(engine, "classic", 3, error)) << error;
    step(2);
    ASSERT_NE(level_on_screen(), nullptr);
    EXPECT_EQ(level_on_screen()->name(), "Level-3(Clone)");

    ASSERT_TRUE(choose_level(engine, "classic", 2, error)) << error;
    step(2);
    EXPECT_TRUE(Log::contains("levels: Level-2.json cannot be played: no layout is written"));
    EXPECT_EQ(level_on_screen(), nullptr);
    ASSERT_TRUE(ui().backButton);
    EXPECT_TRUE(ui().backButton->game_object()->active_in_hierarchy());
}

// A level made a second time clones the layout built the first time rather than reading it
// again, and the stand-ins the lists hold stay empty.
TEST_F(GameTest, ALayoutIsBuiltOnceAndOnlyForItsLevel) {
    const std::vector<Ref<GameObject>> stand_ins = LevelCatalog::Range(1, 2);
    ASSERT_EQ(stand_ins.size(), 2u);
    EXPECT_EQ(stand_ins[0]->child_count(), 0u);
    GameObject* first = LevelCatalog::Template(*stand_ins[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Level-1");
    EXPECT_GT(first->child_count(), 0u);
    EXPECT_EQ(LevelCatalog::Template(*stand_ins[0]), first);
    EXPECT_EQ(stand_ins[0]->child_count(), 0u);
    // Anything that is not a stand-in is its own template.
    EXPECT_EQ(LevelCatalog::Template(*first), first);
}

}  // namespace
}  // namespace wz::game::test
