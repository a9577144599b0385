// Screenshots written with the fast PNG writer read back to the very pixels of the screen, and a
// file that cannot be written says why instead of failing quietly.
#include "platform/backend/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace wz {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Uint32 pixel(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const unsigned char*>(s.pixels) + size_t(y) * size_t(s.pitch);
    return reinterpret_cast<const Uint32*>(row)[x];
}

TEST(ScreenPng, ReadsBackToTheSamePixels) {
    struct Size {
        int w, h;
    } sizes[] = {
        {37, 23},    // odd sizes: rows are not padded to a round pitch
        {301, 700},  // tall enough to be compressed in strips side by side
    };
    for (const Size& size : sizes) {
        const int kW = size.w, kH = size.h;
        Surface screen(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(screen);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                reinterpret_cast<Uint32*>(static_cast<unsigned char*>(screen->pixels) +
                                          size_t(y) * size_t(screen->pitch))[x] =
                    0xFF000000u | Uint32(x * 7) << 16 | Uint32(y * 11) << 8 |
                    Uint32((x ^ y) * 5 + (x * y) % 13);
        const std::string path = ::testing::TempDir() + "/screen.png";
        std::string error;
        ASSERT_TRUE(write_screen_png(*screen, path, error)) << error;

        Surface read(IMG_Load(path.c_str()));
        ASSERT_TRUE(read) << IMG_GetError();
        Surface same(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        ASSERT_TRUE(same);
        ASSERT_EQ(same->w, kW);
        ASSERT_EQ(same->h, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                ASSERT_EQ(pixel(*same, x, y), pixel(*screen, x, y)) << x << "," << y << " of " << kW << "x" << kH;
    }
}

TEST(ScreenPng, AFileThatCannotBeWrittenSaysWhy) {
    Surface screen(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(screen);
    std::string error;
    EXPECT_FALSE(write_screen_png(*screen, ::testing::TempDir() + "/no/such/folder/x.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace wz
