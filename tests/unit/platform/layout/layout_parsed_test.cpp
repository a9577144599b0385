// Layouts parsed ahead of building: includes read ahead, the same errors as a direct load, and
// a build that needs no disk for what was read ahead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/register_types.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

// Gives each test an engine, a loader and an own folder on disk, so that parsing and building can
// be separated by changes to the files.
class LayoutParsedTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_platform_types();
        dir_ = fs::temp_directory_path() /
               ("wizzle-parsed-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "parts");
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code form reports failure through ec instead of throwing, so a clean-up
        // problem cannot fail the test.
        fs::remove_all(dir_, ec);
    }

    std::string write(const std::string& relative, const std::string& text) {
        fs::path path = dir_ / relative;
        // Binary mode writes the text byte for byte, without translating line ends.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // Turns issues into their full messages, so that two lists can be compared in one step and a
    // mismatch prints readable text.
    static std::vector<std::string> issues(const std::vector<LayoutIssue>& list) {
        std::vector<std::string> out;
        for (const LayoutIssue& e : list) out.push_back(e.to_string());
        return out;
    }

    fs::path dir_;
    Engine engine;
    LayoutLoader loader;
};

// Parses first, deletes the files, then builds. Success after the deletion shows that the parsed
// result holds everything needed.
TEST_F(LayoutParsedTest, IncludesAreReadAheadSoBuildingNeedsNoDisk) {
    std::string main = write("main.json", R"({"name": "Main", "children": [
        {"include": "parts/panel.json", "name": "Left"},
        {"include": "parts/panel.json", "name": "Right"}]})");
    std::string panel = write("parts/panel.json", R"({"name": "Panel", "children": [
        {"include": "button.json"}]})");
    std::string button = write("parts/button.json", R"({"name": "Button"})");

    ParsedLayout parsed = parse_layout_file(main);
    ASSERT_TRUE(parsed.ok());
    // Panel is included twice but stored once, and the button it includes is the second entry. The
    // keys are full paths, and "button.json" is looked up beside panel.json, inside parts.
    EXPECT_EQ(parsed.includes.size(), 2u);
    EXPECT_EQ(parsed.includes.count(panel), 1u);
    EXPECT_EQ(parsed.includes.count(button), 1u);

    fs::remove_all(dir_);
    LayoutResult result = loader.load_parsed(parsed, engine.scene().root());
    ASSERT_TRUE(result.ok()) << result.error_text();
    // Both places get a full tree from the single stored panel, down to the nested button.
    EXPECT_NE(result.root->find("Left/Button"), nullptr);
    EXPECT_NE(result.root->find("Right/Button"), nullptr);
}

// Sends each faulty layout down both routes and requires the same messages in the same order.
TEST_F(LayoutParsedTest, ProblemsReadTheSameAsADirectLoad) {
    struct Case {
        const char* what;
        const char* text;  // null: no file
    };
    const Case cases[] = {
        {"missing file", nullptr},
        {"malformed JSON", "{\"name\": \"A\",\n  \"children\": [}"},
        {"unknown component", R"({"name": "A", "components": [{"type": "NoSuchType"}]})"},
        {"missing include", R"({"name": "A", "children": [{"include": "parts/none.json"}]})"},
        {"include cycle", R"({"name": "A", "children": [{"include": "loop.json"}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = (dir_ / "a.json").string();
        // Removes the file left by the previous case. With a null text nothing replaces it, which
        // is what makes the missing file case.
        fs::remove(path);
        if (c.text) write("a.json", c.text);
        // Needed by the cycle case, where a.json and loop.json include each other.
        write("loop.json", R"({"name": "L", "children": [{"include": "a.json"}]})");

        LayoutResult direct = loader.load_file(path, engine.scene().root());
        LayoutResult prepared = loader.load_parsed(parse_layout_file(path), engine.scene().root());
        EXPECT_FALSE(direct.ok());
        EXPECT_FALSE(prepared.ok());
        EXPECT_EQ(issues(prepared.errors), issues(direct.errors));
    }
    // Ten failed loads, two for each of five cases, must leave nothing under the live root.
    EXPECT_EQ(engine.scene().root()->child_count(), 0u);
}

// A parsed document does not know where it came from, so the caller passes a source name, and
// includes are looked up in that name's folder.
TEST_F(LayoutParsedTest, ADocumentParsedElsewhereLooksForItsIncludesBesideItsSourceName) {
    write("parts/part.json", R"({"name": "Part"})");
    auto doc = LayoutDocument::parse(R"({"name": "Holder", "children": [
        {"include": "parts/part.json"}]})");
    // This file is never written. Only its folder matters, and that holds the real
    // parts/part.json.
    std::string source = (dir_ / "holder.json").string();

    // Not read ahead: the build reads the include from disk.
    LayoutResult from_disk = loader.load_parsed(doc, source, engine.scene().root());
    ASSERT_TRUE(from_disk.ok()) << from_disk.error_text();
    EXPECT_NE(from_disk.root->find("Part"), nullptr);

    // Read ahead under the path the build looks for, it wins over the file on disk.
    ParsedIncludes includes;
    includes[(dir_ / "parts/part.json").string()] =
        std::make_shared<LayoutDocument>(LayoutDocument::parse(R"({"name": "Prepared"})"));
    LayoutResult prepared = loader.load_parsed(doc, source, engine.scene().root(), &includes);
    ASSERT_TRUE(prepared.ok()) << prepared.error_text();
    // The document in memory is named differently from the one on disk, so the name found tells
    // which was used.
    EXPECT_NE(prepared.root->find("Prepared"), nullptr);

    // A null parent gives a failed result.
    LayoutResult orphan = loader.load_parsed(doc, source, nullptr);
    EXPECT_FALSE(orphan.ok());
}

}  // namespace
}  // namespace wz
