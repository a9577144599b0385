// Rasterised text runs: SDL_ttf renders each run once in white, tinted per draw by vertex colour.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/backend/sdl/text_shaper.h"
#include "platform/render/lru_cache.h"

struct SDL_Renderer;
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
    // whatever is asked). Colour is not part of the key: a colour tween reuses one texture.
    const RunTexture* texture(const TextRun& run, int pixel_size);

  private:
    TTF_Font* font_for(const FontFace& face, int pixel_size);

    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<int, OpenFont> fonts_;  // by face id
    LruCache<std::string, RunTexture> textures_;
};

}  // namespace wz
