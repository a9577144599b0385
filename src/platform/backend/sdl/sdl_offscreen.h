// A headless screen: a software renderer on an ARGB8888 surface of the logical size.
#pragma once

#include <memory>

#include "platform/backend/sdl/sdl_renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace wz {

class SdlOffscreen {
  public:
    // Needs no window and no video driver; check ok() before drawing.
    SdlOffscreen(int width, int height, PathResolver resolve_path = {});
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SdlRenderer& renderer() { return *renderer_; }
    SDL_Surface* surface() { return surface_; }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace wz
