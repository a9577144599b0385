// Sprite textures, rasterised near the size they are drawn at and kept in a bounded cache.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/backend/sdl/raster_cache.h"
#include "platform/render/lru_cache.h"
#include "platform/render/sprite_catalog.h"
#include "platform/render/sprite_sizes.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace wz {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

// Pictures of more pixels than this are rasterised in bands.
constexpr int kSvgBandPixels = 256 * 256;

// Rasterises an SVG file at width x height. A picture of more than `band_pixels` pixels is cut
// into horizontal bands rasterised side by side, each the same picture seen through its strip of
// the view box: nanosvg takes tens of milliseconds on one core for a screen-sized background.
// Null when the file does not read or parse.
SDL_Surface* load_svg_surface(const std::string& path, int width, int height,
                              int band_pixels = kSvgBandPixels, SvgFit fit = SvgFit::Meet);
// The same from the SVG's text.
SDL_Surface* rasterize_svg(const std::string& svg, int width, int height,
                           int band_pixels = kSvgBandPixels, SvgFit fit = SvgFit::Meet);

class SdlSpriteCache {
  public:
    SdlSpriteCache(SDL_Renderer* renderer, SpriteCatalog& catalog);
    ~SdlSpriteCache();
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

    // Native size and borders; nullopt for a sprite that is unknown or does not load.
    std::optional<SpriteMetrics> metrics(const std::string& name);

    // A texture at least `pixel_width` wide where the picture can be rasterised at any size
    // (SVG); a bitmap comes at its own size. Null when the sprite cannot be drawn.
    const SpriteTexture* texture(const std::string& name, float pixel_width);

    // The sprite for a draw that covers exactly width x height pixels of the screen: while the
    // sprite holds that size (SpriteSizes), an SVG rasterised at it, so the draw is a plain
    // blit; else, and for a bitmap, what texture() gives for that width.
    const SpriteTexture* texture_at(const std::string& name, int width, int height);

    // The renderer starts a frame: how texture_at tells a sprite at rest from one that moves.
    void next_frame() { sizes_.next_frame(); }

    // The rasterising width used for a wanted width: sizes round up a quarter octave at a
    // time, so a sprite under a scale tween reuses a few textures instead of one per frame.
    static int size_bucket(float pixel_width);

  private:
    struct Probe {
        bool ok = false;
        Vec2 file_size;
    };
    const Probe& probe(const std::string& name, const SpriteEntry& entry);
    // The picture at width x height (a bitmap at its own size): an SVG from the rasters the
    // build kept when one matches, else rasterised.
    SDL_Surface* load_surface(const SpriteEntry& entry, int width, int height,
                              SvgFit fit = SvgFit::Meet);
    // Makes the texture kept under `key` from the surface, taking the surface.
    const SpriteTexture* keep(const std::string& key, SDL_Surface* surface);

    SDL_Renderer* renderer_;
    SpriteCatalog& catalog_;
    RasterCache rasters_;
    std::unordered_map<std::string, Probe> probes_;
    SpriteSizes sizes_;
    LruCache<std::string, SpriteTexture> textures_;
};

}  // namespace wz
