// Headless frames and screenshots: the engine steps on its own and draws into a software surface.
#include "platform/backend/headless/headless_front_end.h"

#include <cstdlib>

#include "platform/backend/sdl/sdl_offscreen.h"
#include "platform/engine.h"
#include "platform/render/scene_drawer.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace wz {
namespace {

// What shows where nothing is drawn.
constexpr Color kClearColour{0, 0, 0, 1};

}  // namespace

// SDL reads these variables when its video and audio subsystems start, so this has to run before
// that. A later call leaves drivers already running as they are.
void use_headless_sdl_drivers() {
    constexpr int kKeepExisting = 0;
    setenv("SDL_VIDEODRIVER", "offscreen", kKeepExisting);
    setenv("SDL_AUDIODRIVER", "dummy", kKeepExisting);
}

HeadlessFrontEnd::HeadlessFrontEnd() {
    use_headless_sdl_drivers();
}

HeadlessFrontEnd::~HeadlessFrontEnd() {
    // Called in the body because the members, the offscreen surface among them, are destroyed only
    // after it ends.
    close();
}

bool HeadlessFrontEnd::screenshot(const std::string& path, std::string& error) {
    if (!engine()) {
        error = "nothing to draw: the game is not running";
        return false;
    }
    // The size is cut to whole pixels, so 750.6 by 1334 draws at 750 by 1334. A change smaller
    // than a pixel can therefore keep the same surface.
    const Vec2 size = engine()->scene().screen_size();
    const int w = int(size.x), h = int(size.y);
    if (!offscreen_ || offscreen_width_ != w || offscreen_height_ != h) {
        offscreen_ = std::make_unique<SdlOffscreen>(w, h);
        offscreen_width_ = w;
        offscreen_height_ = h;
    }
    // A surface that failed stays in place, so later calls at the same size don't build another
    // one.
    if (!offscreen_->ok()) {
        error = "no offscreen renderer (see the log)";
        return false;
    }
    Renderer& renderer = offscreen_->renderer();
    renderer.begin_frame(kClearColour);
    draw_scene(engine()->scene(), renderer);
    renderer.end_frame();
    if (!renderer.save_png(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace wz
