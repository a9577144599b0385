// Renders shaped runs through SDL_ttf, telling it each run's script and direction, because its
// default script does not shape (Arabic would come out unjoined, Devanagari wrong).
#include "platform/backend/sdl/sdl_text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace wz {
namespace {

// Noto Color Emoji has a single bitmap strike, 109 pixels per em (136 x 128 bitmaps).
constexpr int kEmojiStrikePixelsPerEm = 109;
constexpr size_t kBytesPerPixel = 4;
constexpr size_t kTextCacheBytes = size_t(48) << 20;
constexpr size_t kRunSurfaceBytes = size_t(32) << 20;

Uint8 to_byte(float v) {
    return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer)
    : renderer_(renderer),
      surfaces_(kRunSurfaceBytes, [](RunSurface& s) { SDL_FreeSurface(s.surface); }),
      textures_(kTextCacheBytes, [](RunTexture& t) { SDL_DestroyTexture(t.texture); }) {
    if (TTF_Init() != 0) Log::error(std::string("text: TTF_Init failed: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
    textures_.clear();
    surfaces_.clear();
    for (auto& [id, f] : fonts_) {
        if (f.font) TTF_CloseFont(f.font);
    }
    TTF_Quit();
}

TTF_Font* SdlTextCache::font_for(const FontFace& face, int pixel_size) {
    if (face.color_bitmap) pixel_size = kEmojiStrikePixelsPerEm;
    OpenFont& f = fonts_[face.id];
    if (!f.font) {
        f.font = TTF_OpenFontIndex(face.file.c_str(), pixel_size, face.index);
        if (!f.font) {
            Log::error("text: cannot open " + face.file + ": " + TTF_GetError());
            return nullptr;
        }
        f.size = pixel_size;
        // Light hinting with subpixel placement keeps advances close to HarfBuzz's, which the
        // layout was measured with.
        TTF_SetFontHinting(f.font, TTF_HINTING_LIGHT_SUBPIXEL);
    } else if (f.size != pixel_size) {
        TTF_SetFontSize(f.font, pixel_size);
        f.size = pixel_size;
    }
    return f.font;
}

const SdlTextCache::RunSurface* SdlTextCache::surface(const TextRun& run, int pixel_size,
                                                      const std::string& key) {
    if (RunSurface* s = surfaces_.find(key)) return s;
    TTF_Font* font = font_for(*run.face, pixel_size);
    if (!font) return nullptr;
    TTF_SetFontScriptName(font, run.script.c_str());
    TTF_SetFontDirection(font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;  // a run of spaces has nothing to show
    float ascent = float(TTF_FontAscent(font));
    if (run.face->color_bitmap) {
        // The strike is scaled here, smoothly, rather than by the draw: the software renderer
        // samples textures without filtering.
        float k = float(pixel_size) / kEmojiStrikePixelsPerEm;
        int w = std::max(1, int(std::lround(surface->w * k)));
        int h = std::max(1, int(std::lround(surface->h * k)));
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, surface->format->format);
        if (scaled && SDL_SoftStretchLinear(surface, nullptr, scaled, nullptr) == 0) {
            SDL_FreeSurface(surface);
            surface = scaled;
            ascent *= k;
        } else if (scaled) {
            SDL_FreeSurface(scaled);
            pixel_size = kEmojiStrikePixelsPerEm;
        }
    }
    RunSurface s{surface, ascent, float(pixel_size)};
    return &surfaces_.put(key, s, size_t(surface->w) * surface->h * kBytesPerPixel);
}

const RunTexture* SdlTextCache::texture(const TextRun& run, int pixel_size, Color tint) {
    if (!run.face || run.text.empty()) return nullptr;
    std::string key = std::to_string(run.face->id) + ':' + std::to_string(pixel_size) + ':' +
                      run.script + (run.rtl ? "<" : ">") + run.text;
    SDL_Color c{255, 255, 255, 255};
    if (!run.face->color_bitmap) c = SDL_Color{to_byte(tint.r), to_byte(tint.g), to_byte(tint.b), 255};
    char tint_key[8];
    SDL_snprintf(tint_key, sizeof tint_key, "#%02x%02x%02x", c.r, c.g, c.b);
    std::string texture_key = key + tint_key;
    if (RunTexture* t = textures_.find(texture_key)) return t;

    const RunSurface* white = surface(run, pixel_size, key);
    if (!white) return nullptr;
    SDL_Surface* tinted = white->surface;
    bool copied = false;
    if (c.r != 255 || c.g != 255 || c.b != 255) {
        // Modulated as a plain copy, the glyphs' coverage stays in the alpha untouched.
        tinted = SDL_CreateRGBSurfaceWithFormat(0, white->surface->w, white->surface->h, 32,
                                                white->surface->format->format);
        if (!tinted) return nullptr;
        copied = true;
        SDL_SetSurfaceBlendMode(white->surface, SDL_BLENDMODE_NONE);
        SDL_SetSurfaceColorMod(white->surface, c.r, c.g, c.b);
        SDL_BlitSurface(white->surface, nullptr, tinted, nullptr);
        SDL_SetSurfaceColorMod(white->surface, 255, 255, 255);
    }
    RunTexture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, tinted);
    t.width = tinted->w;
    t.height = tinted->h;
    t.ascent = white->ascent;
    t.pixels_per_em = white->pixels_per_em;
    if (copied) SDL_FreeSurface(tinted);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    return &textures_.put(texture_key, t, size_t(t.width) * t.height * kBytesPerPixel);
}

}  // namespace wz
