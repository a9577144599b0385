// The direct translucent fill leaves every pixel exactly as SDL's software renderer would, on
// its own and as the renderer uses it for a software screen, clips and all.
#include "platform/backend/sdl/blend_fill.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "platform/backend/sdl/sdl_renderer.h"

namespace wz {
namespace {

constexpr int kSide = 64;

// A surface of every kind of pixel: random colours and alphas, so each channel sees all values.
SDL_Surface* noise(unsigned seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    std::mt19937 random(seed);
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSide; ++x) row[x] = Uint32(random());
    }
    return s;
}

TEST(BlendFill, MatchesTheSoftwareRenderer) {
    const SDL_Color colours[] = {
        {0, 0, 0, 128},      // a dimming veil
        {255, 255, 255, 1},  // barely there
        {29, 53, 87, 254},   // all but opaque
        {255, 138, 61, 77},
        {12, 200, 99, 0},    // nothing at all
    };
    const SDL_Rect rects[] = {{0, 0, kSide, kSide}, {5, 7, 20, 1}, {63, 0, 1, 64}};
    unsigned seed = 1;
    for (const SDL_Color& c : colours) {
        for (const SDL_Rect& r : rects) {
            SDL_Surface* theirs = noise(seed);
            SDL_Surface* ours = noise(seed++);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(theirs);
            ASSERT_NE(renderer, nullptr) << SDL_GetError();
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer, &r);
            SDL_RenderFlush(renderer);
            blend_fill_argb8888(*ours, r, c);
            for (int y = 0; y < kSide; ++y)
                ASSERT_EQ(std::memcmp(static_cast<Uint8*>(theirs->pixels) + y * theirs->pitch,
                                      static_cast<Uint8*>(ours->pixels) + y * ours->pitch, kSide * 4),
                          0)
                    << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b) << " alpha "
                    << int(c.a) << ", rect at " << r.x << "," << r.y << ", row " << y;
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(theirs);
            SDL_FreeSurface(ours);
        }
    }
}

// The same fills drawn by a renderer that knows its screen surface and by one that leaves every
// fill to SDL.
TEST(BlendFill, ARendererOnItsScreenSurfaceDrawsWhatSdlWould) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    constexpr int kW = 120, kH = 90;
    struct Screen {
        SDL_Surface* surface = nullptr;
        SDL_Renderer* sdl = nullptr;
        std::unique_ptr<SdlRenderer> renderer;
        explicit Screen(bool knows_its_surface) {
            surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
            sdl = SDL_CreateSoftwareRenderer(surface);
            SdlRenderer::Options options;
            options.logical_width = kW;
            options.logical_height = kH;
            if (knows_its_surface) options.target = surface;
            renderer = std::make_unique<SdlRenderer>(sdl, options);
        }
        ~Screen() {
            renderer.reset();
            SDL_DestroyRenderer(sdl);
            SDL_FreeSurface(surface);
        }
    };
    Screen direct(true), sdl(false);
    for (Screen* screen : {&direct, &sdl}) {
        Renderer& r = *screen->renderer;
        r.begin_frame(Color::rgba8(0xFF, 0xF6, 0xE5));
        ImageDraw fill;
        // A veil over everything and past the edges, then fills under nested and empty clips.
        fill.local_rect = {-10, -10, kW + 20.f, kH + 20.f};
        fill.color = Color{0, 0, 0, 0.5f};
        r.draw_image(fill);
        fill.local_rect = {10, 10, 80, 60};
        fill.color = Color::rgba8(0xFF, 0x8A, 0x3D).with_alpha(0.3f);
        r.push_clip({0, 0, 60, 90});
        r.draw_image(fill);
        r.push_clip({30, 20, 100, 30});
        fill.color = Color{1, 1, 1, 0.8f};
        r.draw_image(fill);
        r.pop_clip();
        r.push_clip({100, 0, 0, 50});
        r.draw_image(fill);
        r.pop_clip();
        r.pop_clip();
        // An opaque fill between translucent ones, as a panel over the veil.
        fill.local_rect = {50, 5, 20, 20};
        fill.color = Color{0.1f, 0.6f, 0.3f, 1};
        r.draw_image(fill);
        fill.local_rect = {40, 0, 40, 40};
        fill.color = Color{0.2f, 0.2f, 0.9f, 0.25f};
        r.draw_image(fill);
        r.end_frame();
        SDL_RenderFlush(screen->sdl);
    }
    for (int y = 0; y < kH; ++y)
        ASSERT_EQ(std::memcmp(static_cast<Uint8*>(direct.surface->pixels) + y * direct.surface->pitch,
                              static_cast<Uint8*>(sdl.surface->pixels) + y * sdl.surface->pitch,
                              kW * 4),
                  0)
            << "row " << y;
}

}  // namespace
}  // namespace wz
