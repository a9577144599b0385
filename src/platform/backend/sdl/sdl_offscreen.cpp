// Headless drawing for play scripts, tests and screenshots: the same drawing code as a window.
#include "platform/backend/sdl/sdl_offscreen.h"

#include <SDL.h>

#include "platform/base/log.h"

namespace wz {

// A failed surface leaves sdl_renderer_ null too, so one check catches both failures and renderer_
// stays null for ok() to report.
SdlOffscreen::SdlOffscreen(int width, int height, PathResolver resolve_path) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdl_renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_renderer_) {
        Log::error(std::string("render: no offscreen software renderer: ") + SDL_GetError());
        return;
    }
    SdlRenderer::Options options;
    options.logical_width = width;
    options.logical_height = height;
    options.resolve_path = std::move(resolve_path);
    // Lets translucent fills blend straight into these pixels and save_png write them without a
    // read-back copy.
    options.target = surface_;
    renderer_ = std::make_unique<SdlRenderer>(sdl_renderer_, std::move(options));
}

SdlOffscreen::~SdlOffscreen() {
    // Reset by hand because the member would otherwise be destroyed after this body, outliving the
    // SDL renderer and surface it points to.
    renderer_.reset();
    if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace wz
