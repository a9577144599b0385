// Rasterising the screen-sized background SVG whole and in bands, as the first menu frame does.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/backend/sdl/sdl_sprite_cache.h"

namespace wz {
namespace {

const char* kBackground = WIZZLE_SOURCE_DIR "/content/sprites/ui/bg_paper.svg";
// The size the menu draws it at: the whole standard screen.
constexpr int kWidth = 750, kHeight = 1334;
constexpr int kNoBands = 1 << 30;

void BM_RasteriseBackground(benchmark::State& state) {
    const int band_pixels = state.range(0) ? kSvgBandPixels : kNoBands;
    for (auto _ : state) {
        SDL_Surface* surface = load_svg_surface(kBackground, kWidth, kHeight, band_pixels, SvgFit::Stretch);
        benchmark::DoNotOptimize(surface);
        SDL_FreeSurface(surface);
    }
}
BENCHMARK(BM_RasteriseBackground)->ArgName("banded")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wz
