// Renders shaped runs through SDL_ttf, telling it each run's script and direction, because its
// default script does not shape (Arabic would come out unjoined, Devanagari wrong).
#include "platform/backend/sdl/sdl_text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace wz {
namespace {

// Noto Color Emoji has a single bitmap strike, 109 pixels per em (136 x 128 bitmaps).
constexpr int kEmojiStrikePixelsPerEm = 109;
constexpr size_t kBytesPerPixel = 4;
constexpr size_t kTextCacheBytes = size_t(48) << 20;
// Enough for a run shown in a few colours at once (a chosen and an unchosen tab, say).
constexpr size_t kColoursPerRun = 4;

Uint8 to_byte(float v) {
    return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

// A font file mapped read-only, or nothing when it does not map.
std::pair<void*, size_t> map_file(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {nullptr, 0};
    struct stat st {};
    void* data = nullptr;
    if (fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT32_MAX) {
        data = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED) data = nullptr;
    }
    close(fd);
    return {data, data ? size_t(st.st_size) : 0};
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer)
    : renderer_(renderer),
      textures_(kTextCacheBytes, [this](CachedRun& run) {
          SDL_DestroyTexture(run.texture.texture);
          forget_colour(run);
      }) {
    if (TTF_Init() != 0) Log::error(std::string("text: TTF_Init failed: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
    textures_.clear();
    for (auto& [id, f] : fonts_) {
        if (f.font) TTF_CloseFont(f.font);
        if (f.file) munmap(f.file, f.file_size);
    }
    TTF_Quit();
}

TTF_Font* SdlTextCache::font_for(const FontFace& face, int pixel_size) {
    if (face.color_bitmap) pixel_size = kEmojiStrikePixelsPerEm;
    OpenFont& f = fonts_[face.id];
    if (!f.font) {
        // FreeType reads a glyph at a time; from a file each read was a seek and a read of the
        // system, thousands of them for the first screen's text, from memory they are copies.
        auto [file, size] = map_file(face.file);
        SDL_RWops* source = file ? SDL_RWFromConstMem(file, int(size))
                                 : SDL_RWFromFile(face.file.c_str(), "rb");
        f.font = source ? TTF_OpenFontIndexRW(source, 1, pixel_size, face.index) : nullptr;
        if (!f.font) {
            if (file) munmap(file, size);
            Log::error("text: cannot open " + face.file + ": " + TTF_GetError());
            return nullptr;
        }
        f.file = file;
        f.file_size = size;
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

const RunTexture* SdlTextCache::texture(const TextRun& run, int pixel_size, Color tint) {
    if (!run.face || run.text.empty()) return nullptr;
    SDL_Color c{255, 255, 255, 255};
    if (!run.face->color_bitmap) c = {to_byte(tint.r), to_byte(tint.g), to_byte(tint.b), 255};
    char colour[8];
    SDL_snprintf(colour, sizeof colour, "#%02x%02x%02x", c.r, c.g, c.b);
    std::string run_key = std::to_string(run.face->id) + ':' + std::to_string(pixel_size) + ':' +
                          run.script + (run.rtl ? "<" : ">") + run.text;
    std::string key = colour + run_key;
    if (CachedRun* t = textures_.find(key)) return &t->texture;

    TTF_Font* font = font_for(*run.face, pixel_size);
    if (!font) return nullptr;
    TTF_SetFontScriptName(font, run.script.c_str());
    TTF_SetFontDirection(font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), c);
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
    RunTexture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    t.width = surface->w;
    t.height = surface->h;
    t.ascent = ascent;
    t.pixels_per_em = float(pixel_size);
    SDL_FreeSurface(surface);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    // The oldest colour goes first: a tween's passed steps, not the colours a screen holds.
    if (colours_[run_key].size() >= kColoursPerRun) textures_.erase(colours_[run_key].front());
    colours_[run_key].push_back(key);
    CachedRun& cached = textures_.put(key, CachedRun{t, run_key, key},
                                      size_t(t.width) * t.height * kBytesPerPixel);
    return &cached.texture;
}

void SdlTextCache::forget_colour(const CachedRun& run) {
    auto it = colours_.find(run.run_key);
    if (it == colours_.end()) return;
    std::vector<std::string>& keys = it->second;
    keys.erase(std::remove(keys.begin(), keys.end(), run.key), keys.end());
    if (keys.empty()) colours_.erase(it);
}

}  // namespace wz
