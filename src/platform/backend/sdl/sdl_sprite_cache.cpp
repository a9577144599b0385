// Loads SVG sprites at the size they are needed and bitmaps as they are, through SDL_image.
#include "platform/backend/sdl/sdl_sprite_cache.h"

#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace wz {
namespace {

constexpr int kMinRasterPixels = 16;
constexpr int kMaxRasterPixels = 2048;
constexpr float kBucketsPerOctave = 4;
constexpr size_t kBytesPerPixel = 4;
// Textures live in memory on the software renderer: keep them to a phone's share.
constexpr size_t kSpriteCacheBytes = size_t(128) << 20;

// Enough of an SVG file to hold its root element's attributes.
constexpr size_t kSvgHeadBytes = 4096;

SDL_Surface* load_surface(const SpriteEntry& entry, int width, int height) {
    if (!entry.svg) return IMG_Load(entry.path.c_str());
    SDL_RWops* rw = SDL_RWFromFile(entry.path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return s;
}

}  // namespace

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, SpriteCatalog& catalog)
    : renderer_(renderer),
      catalog_(catalog),
      textures_(kSpriteCacheBytes, [](SpriteTexture& t) { SDL_DestroyTexture(t.texture); }) {}

SdlSpriteCache::~SdlSpriteCache() {
    textures_.clear();
}

int SdlSpriteCache::size_bucket(float pixel_width) {
    float w = std::clamp(pixel_width, float(kMinRasterPixels), float(kMaxRasterPixels));
    float step = std::ceil(std::log2(w) * kBucketsPerOctave - 1e-4f);
    return std::clamp(int(std::ceil(std::exp2(step / kBucketsPerOctave))), kMinRasterPixels,
                      kMaxRasterPixels);
}

const SdlSpriteCache::Probe& SdlSpriteCache::probe(const std::string& name,
                                                   const SpriteEntry& entry) {
    auto it = probes_.find(name);
    if (it != probes_.end()) return it->second;
    Probe p;
    // An SVG says its own size in its first tag; reading that is far cheaper than rasterising
    // the whole picture at start-up only to learn it.
    if (entry.svg) {
        std::ifstream in(entry.path, std::ios::binary);
        std::string head(kSvgHeadBytes, '\0');
        in.read(head.data(), std::streamsize(head.size()));
        head.resize(size_t(in.gcount()));
        if (auto size = svg_intrinsic_size(head)) {
            p.ok = true;
            p.file_size = *size;
            return probes_[name] = p;
        }
    }
    // Otherwise load it: at size 0 SDL_image gives the file's own size, and proves it parses.
    SDL_Surface* s = load_surface(entry, 0, 0);
    if (s) {
        p.ok = true;
        p.file_size = {float(s->w), float(s->h)};
        SDL_FreeSurface(s);
    } else {
        Log::warning("sprites: cannot load '" + name + "' from " + entry.path + ": " +
                     IMG_GetError());
    }
    return probes_[name] = p;
}

std::optional<SpriteMetrics> SdlSpriteCache::metrics(const std::string& name) {
    const SpriteEntry* entry = catalog_.find(name);
    if (!entry) return std::nullopt;
    const Probe& p = probe(name, *entry);
    if (!p.ok) return std::nullopt;
    SpriteMetrics m;
    m.native_size = entry->native_size.value_or(p.file_size);
    m.border = entry->border;
    return m;
}

const SpriteTexture* SdlSpriteCache::texture(const std::string& name, float pixel_width) {
    const SpriteEntry* entry = catalog_.find(name);
    if (!entry) return nullptr;
    const Probe& p = probe(name, *entry);
    if (!p.ok || p.file_size.x <= 0 || p.file_size.y <= 0) return nullptr;
    int width = entry->svg ? size_bucket(pixel_width) : 0;
    std::string key = name + '@' + std::to_string(width);
    if (SpriteTexture* t = textures_.find(key)) return t;
    int height =
        entry->svg ? std::max(1, int(std::lround(width * p.file_size.y / p.file_size.x))) : 0;
    SDL_Surface* surface = load_surface(*entry, width, height);
    if (!surface) return nullptr;
    SpriteTexture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    t.width = surface->w;
    t.height = surface->h;
    SDL_FreeSurface(surface);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    return &textures_.put(key, t, size_t(t.width) * t.height * kBytesPerPixel);
}

}  // namespace wz
