// Rasterised text runs: SDL_ttf renders each run once per colour it is drawn in, so a screen
// that stays as it is blits its text without per-pixel colour modulation.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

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
    // whatever is asked) in `tint`, whose opacity is left to the draw; a colour-bitmap face
    // keeps its own colours. A colour tween renders the run anew at each step, from the glyphs
    // SDL_ttf keeps; a run holds a few colours at most, so a long tween does not fill the cache
    // with steps it has passed.
    const RunTexture* texture(const TextRun& run, int pixel_size, Color tint);

  private:
    struct CachedRun {
        RunTexture texture;
        std::string run_key;  // the run and its size, whatever the colour
        std::string key;      // with the colour: its key in the cache
    };

    TTF_Font* font_for(const FontFace& face, int pixel_size);
    void forget_colour(const CachedRun& run);

    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0;
        // The font file mapped into memory, which FreeType reads the font from.
        void* file = nullptr;
        size_t file_size = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<int, OpenFont> fonts_;  // by face id
    // The cache keys of each run's colours, oldest first. Declared before the cache, whose
    // evictions update it, so that it outlives the cache.
    std::unordered_map<std::string, std::vector<std::string>> colours_;
    LruCache<std::string, CachedRun> textures_;
};

}  // namespace wz
