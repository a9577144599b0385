// Kept rasters come back exactly as they were made, and only for the text and size they were
// made from.
#include "platform/backend/sdl/raster_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend/sdl/sdl_sprite_cache.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

// Each test records a rasterised picture into a scratch directory through one cache object, then
// asks a cache for it by text, width, height and fit. A hit is compared byte for byte with a fresh
// raster, and a miss must come back as a null surface. The fixture owns the directory, so recorded
// files last until the test ends, even when the cache that wrote them is gone.
const char* kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36">)"
    R"(<circle cx="18" cy="18" r="15" fill="#ffcc4d"/><path d="M4 30 L32 6" stroke="#664500" stroke-width="3"/></svg>)";

class RasterCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("wizzle-rasters-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left, so a load can only find what this
        // test recorded; a missing directory is no error here.
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Records the picture at width x height and gives back a reader of what was kept.
    RasterCache recorded(const std::string& svg, int width, int height) {
        RasterCache recorder("", dir_.string());
        SDL_Surface* made = rasterize_svg(svg, width, height);
        // Googletest's ASSERT macros need a function returning void, so this one uses EXPECT and
        // guards the null case itself.
        EXPECT_NE(made, nullptr);
        if (made) {
            recorder.record(svg, SvgFit::Meet, *made);
            SDL_FreeSurface(made);
        }
        // A second object with the directory as its first argument does the reading, so a hit has
        // to come through the files.
        return RasterCache(dir_.string(), "");
    }

    fs::path dir_;
};

TEST_F(RasterCacheTest, GivesBackThePixelsItWasGiven) {
    RasterCache cache = recorded(kPicture, 37, 37);
    SDL_Surface* made = rasterize_svg(kPicture, 37, 37);
    SDL_Surface* kept = cache.load(kPicture, 37, 37, SvgFit::Meet);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->w, made->w);
    ASSERT_EQ(kept->h, made->h);
    ASSERT_EQ(kept->format->format, made->format->format);
    // Rows are compared one at a time because the two pitches may differ and padding bytes mean
    // nothing: at width 37 each row compares 37 * 4 = 148 bytes.
    for (int y = 0; y < made->h; ++y)
        ASSERT_EQ(std::memcmp(static_cast<const char*>(kept->pixels) + size_t(y) * kept->pitch,
                              static_cast<const char*>(made->pixels) + size_t(y) * made->pitch,
                              size_t(made->w) * 4),
                  0)
            << "row " << y;
    SDL_FreeSurface(made);
    SDL_FreeSurface(kept);
}

TEST_F(RasterCacheTest, FindsNothingForAnotherTextOrSize) {
    RasterCache cache = recorded(kPicture, 40, 40);
    std::string edited = kPicture;
    // Both colours have seven characters, so the edited text keeps its length and only its content
    // can tell the two apart.
    edited.replace(edited.find("#ffcc4d"), 7, "#ff0000");
    struct Case {
        const char* what;
        std::string svg;
        int width, height;
        SvgFit fit = SvgFit::Meet;
    } cases[] = {
        {"an edited picture", edited, 40, 40},
        {"another width", kPicture, 41, 40},
        {"another height", kPicture, 40, 39},
        {"the picture stretched over the raster", kPicture, 40, 40, SvgFit::Stretch},
    };
    for (const Case& c : cases) {
        SDL_Surface* kept = cache.load(c.svg, c.width, c.height, c.fit);
        EXPECT_EQ(kept, nullptr) << c.what;
        if (kept) SDL_FreeSurface(kept);
    }
}

TEST_F(RasterCacheTest, ATruncatedOrForeignFileIsNotUsed) {
    RasterCache cache = recorded(kPicture, 30, 30);
    const fs::path file = dir_ / RasterCache::file_name(kPicture, 30, 30, SvgFit::Meet);
    // Without this check, a missing file would also give null below and the test would pass for
    // the wrong reason.
    ASSERT_TRUE(fs::exists(file));
    const auto whole = fs::file_size(file);
    fs::resize_file(file, whole - 1);
    EXPECT_EQ(cache.load(kPicture, 30, 30, SvgFit::Meet), nullptr) << "a file one byte short";
    // The temporary stream closes at the end of this statement, so all the bytes are written
    // before the load. Keeping the original length means a size check alone can't reject the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(whole, 'x');
    EXPECT_EQ(cache.load(kPicture, 30, 30, SvgFit::Meet), nullptr) << "a file of the right size but no header";
}

TEST_F(RasterCacheTest, RecordingReadsNothing) {
    recorded(kPicture, 32, 32);
    // The first directory does hold this raster, so the null result comes from the second
    // directory being set.
    RasterCache recorder(dir_.string(), (dir_ / "again").string());
    EXPECT_EQ(recorder.load(kPicture, 32, 32, SvgFit::Meet), nullptr);
}

}  // namespace
}  // namespace wz
