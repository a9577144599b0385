// CPU cost of drawing a full text-heavy screen in the software renderer, cold and warm.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/backend/sdl/sdl_offscreen.h"
#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/register_types.h"
#include "platform/render/scene_drawer.h"
#include "platform/scene/scene.h"

namespace wz {
namespace {

// Twenty-one labels in every script the game shows: the worst case for shaping and caching.
const char* kLayout = WIZZLE_SOURCE_DIR "/tests/fixtures/text/languages.json";

struct TextScreen {
    TextScreen() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        register_platform_types();
        LayoutLoader().load_file(kLayout, engine.scene().root());
        engine.step(1 / 60.f);
    }
    Engine engine;
};

void draw_once(Scene& scene, Renderer& renderer) {
    renderer.begin_frame({1, 1, 1, 1});
    draw_scene(scene, renderer);
    renderer.end_frame();
}

// Every frame on a new renderer: shaping and rasterising every line from scratch.
void BM_DrawTextScreenCold(benchmark::State& state) {
    TextScreen screen;
    for (auto _ : state) {
        SdlOffscreen offscreen(750, 1334);
        draw_once(screen.engine.scene(), offscreen.renderer());
    }
}
BENCHMARK(BM_DrawTextScreenCold)->Unit(benchmark::kMillisecond);

// A screen that stays as it is, as menus and levels mostly do: cached lines, blitting only.
void BM_DrawTextScreenWarm(benchmark::State& state) {
    TextScreen screen;
    SdlOffscreen offscreen(750, 1334);
    draw_once(screen.engine.scene(), offscreen.renderer());
    for (auto _ : state) draw_once(screen.engine.scene(), offscreen.renderer());
}
BENCHMARK(BM_DrawTextScreenWarm)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wz
