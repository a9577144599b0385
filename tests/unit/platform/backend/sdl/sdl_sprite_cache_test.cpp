// Big SVG pictures rasterised in bands come out as the picture rasterised whole.
#include "platform/backend/sdl/sdl_sprite_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace wz {
namespace {

// Band edges fall between the same pixel rows a whole raster has, up to float rounding of the
// strip's offset, which can move an edge's coverage by a level or two, and flip the odd pixel
// of an edge that lies exactly on one of the rasteriser's sample lines.
constexpr int kChannelSlack = 3;
constexpr int kFlippedPerMille = 1;
constexpr int kNoBands = 1 << 30;

struct BandCase {
    const char* file;  // under the source tree
    int width, height;
    int band_pixels;  // small enough to cut the picture into several bands
    SvgFit fit = SvgFit::Meet;
};

class SvgBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(SvgBands, MatchTheWholeRaster) {
    const BandCase& c = GetParam();
    const std::string path = std::string(WIZZLE_SOURCE_DIR) + "/" + c.file;
    SDL_Surface* whole = load_svg_surface(path, c.width, c.height, kNoBands, c.fit);
    SDL_Surface* banded = load_svg_surface(path, c.width, c.height, c.band_pixels, c.fit);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(banded, nullptr);
    ASSERT_EQ(banded->w, whole->w);
    ASSERT_EQ(banded->h, whole->h);
    ASSERT_EQ(banded->format->format, whole->format->format);
    int off = 0, first_off_row = -1;
    for (int y = 0; y < whole->h; ++y) {
        const auto* a = static_cast<const uint8_t*>(whole->pixels) + size_t(y) * whole->pitch;
        const auto* b = static_cast<const uint8_t*>(banded->pixels) + size_t(y) * banded->pitch;
        for (int i = 0; i < whole->w * 4; ++i)
            if (std::abs(int(a[i]) - int(b[i])) > kChannelSlack) {
                ++off;
                if (first_off_row < 0) first_off_row = y;
            }
    }
    const int values = whole->w * whole->h * 4;
    EXPECT_LE(off * 1000, values * kFlippedPerMille)
        << off << " of " << values << " channel values differ, the first in row " << first_off_row;
    SDL_FreeSurface(whole);
    SDL_FreeSurface(banded);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SvgBands,
    ::testing::Values(
        // The screen's background: width, height and a view box of its own.
        BandCase{"content/sprites/ui/bg_paper.svg", 862, 1533, 256 * 256},
        // Twemoji art has only a view box, 36 units square.
        BandCase{"node_modules/@twemoji/svg/1f418.svg", 300, 300, 100 * 100},
        // An odd height leaves a short last band.
        BandCase{"content/sprites/ui/bg_paper.svg", 401, 713, 64 * 64},
        // Stretched over a raster a little narrower and much taller than the picture.
        BandCase{"content/sprites/ui/bg_paper.svg", 700, 1500, 256 * 256, SvgFit::Stretch},
        BandCase{"node_modules/@twemoji/svg/1f418.svg", 300, 200, 100 * 100, SvgFit::Stretch}));

TEST(SvgBandsTest, AFileThatDoesNotReadGivesNothing) {
    EXPECT_EQ(load_svg_surface("/no/such/picture.svg", 100, 100, 10), nullptr);
}

}  // namespace
}  // namespace wz
