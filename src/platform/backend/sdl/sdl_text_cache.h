// Rasterised text runs: SDL_ttf renders each run once in white, kept as a surface; each colour
// the run is drawn in gets a texture of its own, so a screen that stays as it is blits its text
// without per-pixel colour modulation.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/backend/sdl/text_shaper.h"
#include "platform/render/lru_cache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace wz {

struct RunTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    float ascent = 0;         // texture pixels from the top edge down to the baseline
    float pixels_per_em = 0;  // the size it was rasterised at
};

class SdlTextCache {
  public:
    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The run rasterised at `pixel_size` per em (a colour-bitmap face comes at its one strike
    // whatever is asked), in `tint` (its opacity aside, which the draw applies; a colour-bitmap
    // face keeps its own colours). A colour tween makes a texture per step from the kept white
    // surface, never rasterising the run again.
    const RunTexture* texture(const TextRun& run, int pixel_size, Color tint);

  private:
    // The run in white at its size, as SDL_ttf rendered it.
    struct RunSurface {
        SDL_Surface* surface = nullptr;
        float ascent = 0;
        float pixels_per_em = 0;
    };

    TTF_Font* font_for(const FontFace& face, int pixel_size);
    const RunSurface* surface(const TextRun& run, int pixel_size, const std::string& key);

    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<int, OpenFont> fonts_;  // by face id
    LruCache<std::string, RunSurface> surfaces_;
    LruCache<std::string, RunTexture> textures_;  // by the surface's key and the tint
};

}  // namespace wz
