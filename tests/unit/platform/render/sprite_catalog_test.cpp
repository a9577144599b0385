// The sprite table: names resolve to the files, borders and sizes the table gives, and bad
// entries are reported rather than half-used.
#include "platform/render/sprite_catalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/log.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

// Lays out a throwaway project folder with a few near-empty files, writes an alias table into it
// and asks a catalog for names. The files hold no real pictures, so what is tested is the lookup:
// path, kind, borders and size. A table has to be written before the catalog is made, because the
// catalog reads it, and logs its complaints, while being constructed.
class SpriteCatalogTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's name and the run's seed go into the folder name, so tests do not find each
        // other's files.
        root_ = fs::temp_directory_path() /
                ("wz_sprites_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root_ / "content/sprites");
        fs::create_directories(root_ / "node_modules/@twemoji/svg");
        touch("node_modules/@twemoji/svg/1f418.svg");
        touch("content/sprites/button.svg");
        touch("content/sprites/loose.png");
        // Log checks search the recent messages, so those of an earlier test must be gone.
        Log::clear_recent();
    }
    void TearDown() override { fs::remove_all(root_); }

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a catalog looks for it. Even the .png gets this text.
    void touch(const std::string& rel) { std::ofstream(root_ / rel) << "<svg/>"; }
    void write_table(const std::string& json) {
        std::ofstream(root_ / "content/sprites/aliases.json") << json;
    }
    SpriteCatalog catalog() { return SpriteCatalog(root_path_resolver(root_.string())); }

    fs::path root_;
};

TEST_F(SpriteCatalogTest, AliasesResolveToTwemojiAndContentFiles) {
    write_table(R"({"elephant": "twemoji:1f418",
                    "ui/button": {"file": "button.svg", "border": [10, 12, 14, 16], "size": [200, 80]}})");
    SpriteCatalog c = catalog();
    const SpriteEntry* e = c.find("elephant");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(fs::path(e->path), root_ / "node_modules/@twemoji/svg/1f418.svg");
    EXPECT_TRUE(e->svg);
    ASSERT_TRUE(e->native_size.has_value());
    // The file made in setup states no size at all, yet the entry has one, so it cannot come from
    // the file's contents.
    EXPECT_GT(e->native_size->x, 36);  // twemoji's view box is no pixel size

    const SpriteEntry* b = c.find("ui/button");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(fs::path(b->path), root_ / "content/sprites/button.svg");
    // The table lists borders as left, bottom, right, top. Four different numbers make a mix-up of
    // sides show.
    EXPECT_EQ(b->border.left, 10);
    EXPECT_EQ(b->border.bottom, 12);
    EXPECT_EQ(b->border.right, 14);
    EXPECT_EQ(b->border.top, 16);
    EXPECT_EQ(*b->native_size, (Vec2{200, 80}));
}

TEST_F(SpriteCatalogTest, DirectNamesWorkWhenTheFileExists) {
    write_table("{}");
    SpriteCatalog c = catalog();
    EXPECT_NE(c.find("twemoji:1f418"), nullptr);
    const SpriteEntry* png = c.find("loose.png");
    ASSERT_NE(png, nullptr);
    // The kind follows the file's extension: this .png holds the same svg text as the others.
    EXPECT_FALSE(png->svg);
    EXPECT_FALSE(png->native_size.has_value());  // the file's own size applies
    EXPECT_EQ(c.find("twemoji:ffff"), nullptr);
    EXPECT_EQ(c.find("nothing"), nullptr);
    EXPECT_EQ(c.find("../content/sprites/loose.png"), nullptr);
}

TEST_F(SpriteCatalogTest, BrokenEntriesAreReportedByName) {
    // One entry is neither text nor an object, one has two border numbers where four are needed,
    // and one is good. The good one comes last and must still load.
    write_table(
        R"({"bad": 3, "worse": {"file": "button.svg", "border": [1, 2]}, "ok": "button.svg"})");
    SpriteCatalog c = catalog();
    EXPECT_TRUE(Log::contains("'bad'"));
    EXPECT_TRUE(Log::contains("'worse' border"));
    EXPECT_EQ(c.find("bad"), nullptr);
    EXPECT_NE(c.find("ok"), nullptr);
}

TEST_F(SpriteCatalogTest, AMissingTableLeavesDirectNames) {
    SpriteCatalog c = catalog();
    // Checked before any lookup: the missing table is reported when the catalog is made.
    EXPECT_TRUE(Log::contains("no alias table"));
    EXPECT_NE(c.find("button.svg"), nullptr);
}

TEST_F(SpriteCatalogTest, AContentFolderResolverFindsTwemojiBesideIt) {
    write_table(R"({"elephant": "twemoji:1f418", "b": "button.svg"})");
    // The resolver is given the content folder itself, so the twemoji files lie in a sibling of
    // its root, outside it. Both names must lead to the same paths as with the project root.
    SpriteCatalog c(content_root_resolver((root_ / "content").string()));
    ASSERT_NE(c.find("elephant"), nullptr);
    EXPECT_EQ(fs::path(c.find("elephant")->path), root_ / "node_modules/@twemoji/svg/1f418.svg");
    ASSERT_NE(c.find("b"), nullptr);
    EXPECT_EQ(fs::path(c.find("b")->path), root_ / "content/sprites/button.svg");
}

}  // namespace
}  // namespace wz

namespace wz {
namespace {

// Width and height in pixels win over the view box: 120 by 40 beats 36 by 36. Percentages say
// nothing about pixels, so there the view box decides, 10 by 20. Several cases stop after the
// opening tag, which shows that the rest of the document is not needed. Without a size, or without
// an svg root, there is no result.
TEST(SvgIntrinsicSize, ReadsTheRootElementWithoutRasterising) {
    struct Case {
        const char* svg;
        std::optional<Vec2> size;
    };
    const std::vector<Case> cases = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36"><path/></svg>)", Vec2{36, 36}},
        {R"(<?xml version="1.0"?><svg width="120px" height='40' viewBox="0 0 36 36">)", Vec2{120, 40}},
        {R"(<svg viewBox="0,0,64,32">)", Vec2{64, 32}},
        {R"(<svg width="100%" height="100%" viewBox="0 0 10 20">)", Vec2{10, 20}},
        {R"(<svg stroke-width="3" viewBox="0 0 8 8">)", Vec2{8, 8}},  // not the width attribute
        {R"(<svg>)", std::nullopt},
        {R"(<html>)", std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = svg_intrinsic_size(c.svg);
        // Stops at a case where just one side has a size, so the comparison below never reads an
        // empty optional.
        ASSERT_EQ(got.has_value(), c.size.has_value()) << c.svg;
        if (got) {
            EXPECT_EQ(*got, *c.size) << c.svg;
        }
    }
}

}  // namespace
}  // namespace wz
