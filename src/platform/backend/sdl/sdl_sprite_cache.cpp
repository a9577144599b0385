// Loads SVG sprites at the size they are needed and bitmaps as they are, through SDL_image.
#include "platform/backend/sdl/sdl_sprite_cache.h"

#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <future>
#include <limits>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/worker_pool.h"

namespace wz {
namespace {

// Bounds for the widths size_bucket hands out. texture_at applies the upper one to height as well
// and sends anything larger to texture().
constexpr int kMinRasterPixels = 16;
constexpr int kMaxRasterPixels = 2048;
// Neighbouring steps differ by a factor of 2^(1/4), about 1.19, so an SVG is rarely rasterised
// much wider than it was asked for.
constexpr float kBucketsPerOctave = 4;
constexpr size_t kBytesPerPixel = 4;
// Textures live in memory on the software renderer: keep them to a phone's share.
constexpr size_t kSpriteCacheBytes = size_t(128) << 20;

// Enough of an SVG file to hold its root element's attributes.
constexpr size_t kSvgHeadBytes = 4096;

// Bands beyond this gain little: the rest of the frame waits on the slowest.
constexpr int kMaxBands = 8;
// nanosvg's coverage of a raster's first and last rows differs from that of the same rows
// inside a taller raster, so each band is rasterised with this many rows more on either side.
constexpr int kBandOverlapRows = 2;

// The stream reads straight from the string's memory, so `svg` must stay alive until the close.
// The load does not close the stream itself. The caller frees the surface.
SDL_Surface* rasterize_text(const std::string& svg, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return s;
}

struct ViewBox {
    float x = 0, y = 0, w = 0, h = 0;
};

// The root element's view box: its viewBox, else the box of its width and height.
std::optional<ViewBox> view_box(std::string_view root_tag) {
    static const std::regex kViewBox(R"re(\sviewBox\s*=\s*["']\s*([-+.\deE]+)[\s,]+([-+.\deE]+)[\s,]+([-+.\deE]+)[\s,]+([-+.\deE]+)\s*["'])re");
    std::cmatch m;
    if (std::regex_search(root_tag.begin(), root_tag.end(), m, kViewBox)) {
        ViewBox box{std::stof(m[1]), std::stof(m[2]), std::stof(m[3]), std::stof(m[4])};
        // Callers divide by the box's width and height, so an empty or negative viewBox is passed
        // over in favour of the width and height attributes.
        if (box.w > 0 && box.h > 0) return box;
    }
    if (auto size = svg_intrinsic_size(root_tag)) return ViewBox{0, 0, size->x, size->y};
    return std::nullopt;
}

// The SVG text with its root element showing only `box`, at width x height pixels.
std::string with_view(const std::string& svg, size_t tag_begin, size_t tag_end, const ViewBox& box,
                      int width, int height) {
    // These four attributes are written afresh below, so the old ones must go, or the tag would
    // carry each of them twice.
    static const std::regex kSized(R"re(\s(width|height|viewBox|preserveAspectRatio)\s*=\s*("[^"]*"|'[^']*'))re");
    // The 4 skips "<svg" itself. The closing '>' stays out of the attributes and comes back with
    // the rest of the text from tag_end.
    const std::string attributes =
        std::regex_replace(svg.substr(tag_begin + 4, tag_end - tag_begin - 4), kSized, "");
    char view[160];
    std::snprintf(view, sizeof view,
                  " width=\"%d\" height=\"%d\" viewBox=\"%.6f %.6f %.6f %.6f\" "
                  "preserveAspectRatio=\"none\"",
                  width, height, box.x, box.y, box.w, box.h);
    return svg.substr(0, tag_begin) + "<svg" + view + attributes + svg.substr(tag_end);
}

// Gives nullopt when the file does not open or a read fails. An empty file comes back as an empty
// string and is left to the parser.
std::optional<std::string> read_svg(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace

SDL_Surface* load_svg_surface(const std::string& path, int width, int height, int band_pixels,
                              SvgFit fit) {
    std::optional<std::string> svg = read_svg(path);
    return svg ? rasterize_svg(*svg, width, height, band_pixels, fit) : nullptr;
}

// Settles the number of bands, then the scales, then renders each band on the worker pool and
// joins the rows into one surface, which the caller frees. If a band fails, the picture is
// rasterised again in one piece.
SDL_Surface* rasterize_svg(const std::string& svg, int width, int height, int band_pixels,
                           SvgFit fit) {
    // hardware_concurrency may return 0 when it cannot tell. That leads to 0 bands, which is
    // handled below like a single one.
    const int threads = int(std::min<unsigned>(kMaxBands, std::thread::hardware_concurrency()));
    const bool sized = width > 0 && height > 0;
    // The division rounds down, so a cut needs at least twice band_pixels: with 65536, 300 x 300
    // gives 1 and stays whole, 512 x 256 gives 2. The 64-bit product keeps large sizes from
    // overflowing.
    const int bands =
        sized ? std::min({threads, height, int(int64_t(width) * height / band_pixels)}) : 1;
    const size_t tag_begin = svg.find("<svg");
    const size_t tag_end = tag_begin == std::string::npos ? tag_begin : svg.find('>', tag_begin);
    std::optional<ViewBox> box;
    if (sized && (bands > 1 || fit == SvgFit::Stretch) && tag_end != std::string::npos)
        box = view_box(std::string_view(svg).substr(tag_begin, tag_end - tag_begin));
    // Without a view box there is nothing to cut or stretch, so the text is rasterised as it
    // stands, even when Stretch was asked for.
    if (!box) return rasterize_text(svg, width, height);

    // The whole picture's scales, the same for every band, as one raster would have them.
    float scale_x = std::min(float(width) / box->w, float(height) / box->h), scale_y = scale_x;
    // For a 100 x 50 box at 200 x 200, Meet uses 2 on both axes, while Stretch uses 2 across and 4
    // down.
    if (fit == SvgFit::Stretch) {
        scale_x = float(width) / box->w;
        scale_y = float(height) / box->h;
    }
    if (bands <= 1) {
        // Only Stretch can make the scales differ. When they agree, the SVG needs no rewriting.
        if (scale_x == scale_y) return rasterize_text(svg, width, height);
        return rasterize_text(with_view(svg, tag_begin, tag_end, *box, width, height), width,
                              height);
    }
    // Rounded up so that the bands cover the full height: 1334 rows in 8 bands gives 167 each, and
    // 165 for the last.
    const int band_height = (height + bands - 1) / bands;
    std::vector<std::future<SDL_Surface*>> pieces;
    for (int top = 0; top < height; top += band_height) {
        const int rows = std::min(band_height, height - top) + 2 * kBandOverlapRows;
        const int first = top - kBandOverlapRows;
        // Pixels turned back into view box units. With scale_y 2 the band at row 167 starts at
        // pixel 165, so 82.5 units below the box's top. The first band starts 2 rows above the
        // picture. Using width / scale_x rather than the box's own width keeps the horizontal
        // scale the same as for a whole raster.
        ViewBox strip{box->x, box->y + float(first) / scale_y, float(width) / scale_x,
                      float(rows) / scale_y};
        std::string text = with_view(svg, tag_begin, tag_end, strip, width, rows);
        // The task owns its text and sizes, since it may run after this turn of the loop has
        // ended.
        pieces.push_back(WorkerPool::shared().run([text = std::move(text), width, rows] {
            return rasterize_text(text, width, rows);
        }));
    }
    SDL_Surface* whole = nullptr;
    bool complete = true;
    int top = 0;
    // Results are taken in the order the bands were queued, which keeps `top` in step with them.
    // The loop goes on after a failure so that every band is waited for and freed.
    for (auto& piece : pieces) {
        SDL_Surface* band = piece.get();
        if (band && !whole)
            whole = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, band->format->format);
        if (!band || !whole || band->format->format != whole->format->format) {
            complete = false;
        } else {
            // Leaves out the overlap rows, and never copies more than the band really holds or the
            // picture still has room for.
            const int rows = std::min({band_height, height - top, band->h - kBandOverlapRows});
            const size_t bytes = size_t(std::min(band->w, width)) * kBytesPerPixel;
            for (int r = 0; r < rows; ++r)
                std::memcpy(static_cast<uint8_t*>(whole->pixels) + size_t(top + r) * whole->pitch,
                            static_cast<const uint8_t*>(band->pixels) +
                                size_t(r + kBandOverlapRows) * band->pitch,
                            bytes);
        }
        if (band) SDL_FreeSurface(band);
        top += band_height;
    }
    if (complete) return whole;
    if (whole) SDL_FreeSurface(whole);
    // With this limit the band count comes out as 0 for any picture below that many pixels, so the
    // second call takes the single-piece path and does not come back here.
    return rasterize_svg(svg, width, height, std::numeric_limits<int>::max(), fit);
}

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, SpriteCatalog& catalog)
    : renderer_(renderer),
      catalog_(catalog),
      rasters_(RasterCache::default_dir(), RasterCache::record_dir()),
      textures_(kSpriteCacheBytes, [](SpriteTexture& t) { SDL_DestroyTexture(t.texture); }) {}

SdlSpriteCache::~SdlSpriteCache() {
    // Destroys the textures while the renderer they belong to still exists, so the renderer must
    // outlive this cache.
    textures_.clear();
}

int SdlSpriteCache::size_bucket(float pixel_width) {
    float w = std::clamp(pixel_width, float(kMinRasterPixels), float(kMaxRasterPixels));
    // The small subtraction stops rounding error from pushing an exact step up to the next: 64
    // stays 64, while 65 becomes 77 and 100 becomes 108.
    float step = std::ceil(std::log2(w) * kBucketsPerOctave - 1e-4f);
    return std::clamp(int(std::ceil(std::exp2(step / kBucketsPerOctave))), kMinRasterPixels,
                      kMaxRasterPixels);
}

// Remembers failures as well as sizes, so a broken sprite is loaded and warned about once. The
// reference stays valid as more names are added, because unordered_map does not move its elements.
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
        // A file shorter than the buffer ends the read early. Cutting to the count read drops the
        // padding zeros.
        head.resize(size_t(in.gcount()));
        if (auto size = svg_intrinsic_size(head)) {
            // Here only the first tag has been read, so the picture itself may still fail to
            // rasterise later, and texture() then returns null.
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
    // A size given in the catalog wins over the file's own, but the file is probed either way.
    m.native_size = entry->native_size.value_or(p.file_size);
    m.border = entry->border;
    return m;
}

SDL_Surface* SdlSpriteCache::load_surface(const SpriteEntry& entry, int width, int height,
                                          SvgFit fit) {
    if (!entry.svg) return IMG_Load(entry.path.c_str());
    std::optional<std::string> svg = read_svg(entry.path);
    if (!svg) return nullptr;
    // Kept rasters are looked up by the SVG's text, not its path, so the file is read before this.
    if (SDL_Surface* kept = rasters_.load(*svg, width, height, fit)) return kept;
    SDL_Surface* surface = rasterize_svg(*svg, width, height, kSvgBandPixels, fit);
    // Rasters made at size 0, as probe asks for, are not recorded.
    if (surface && width > 0) rasters_.record(*svg, fit, *surface);
    return surface;
}

const SpriteTexture* SdlSpriteCache::keep(const std::string& key, SDL_Surface* surface) {
    SpriteTexture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    t.width = surface->w;
    t.height = surface->h;
    // The surface is freed whether or not the texture was created, so callers must not touch it
    // after this call.
    SDL_FreeSurface(surface);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    // The pointer leads into the cache entry, which a later insertion may evict, so use it before
    // asking for other sprites. The weight counts 4 bytes a pixel.
    return &textures_.put(key, t, size_t(t.width) * t.height * kBytesPerPixel);
}

const SpriteTexture* SdlSpriteCache::texture(const std::string& name, float pixel_width) {
    const SpriteEntry* entry = catalog_.find(name);
    if (!entry) return nullptr;
    const Probe& p = probe(name, *entry);
    if (!p.ok || p.file_size.x <= 0 || p.file_size.y <= 0) return nullptr;
    // A bitmap has width 0 in its key, so all its draws share one texture whatever width they ask
    // for.
    int width = entry->svg ? size_bucket(pixel_width) : 0;
    std::string key = name + '@' + std::to_string(width);
    if (SpriteTexture* t = textures_.find(key)) return t;
    // Keeps the file's proportions: a 200 x 100 file at width 108 gets height 54. At least 1,
    // because height 0 would mean an unsized raster.
    int height =
        entry->svg ? std::max(1, int(std::lround(width * p.file_size.y / p.file_size.x))) : 0;
    SDL_Surface* surface = load_surface(*entry, width, height);
    return surface ? keep(key, surface) : nullptr;
}

const SpriteTexture* SdlSpriteCache::texture_at(const std::string& name, int width, int height) {
    const SpriteEntry* entry = catalog_.find(name);
    if (!entry) return nullptr;
    // The tests run left to right, so at_rest is asked only about SVG draws of a size that can be
    // rasterised exactly.
    if (!entry->svg || width <= 0 || height <= 0 || width > kMaxRasterPixels ||
        height > kMaxRasterPixels || !sizes_.at_rest(name, width, height))
        return texture(name, float(width));
    const Probe& p = probe(name, *entry);
    if (!p.ok) return nullptr;
    // The '#' keeps exact sizes apart from the '@' keys of texture() in the same cache.
    std::string key = name + '#' + std::to_string(width) + 'x' + std::to_string(height);
    if (SpriteTexture* t = textures_.find(key)) return t;
    // Stretch makes the raster fill both dimensions even when rounding to whole pixels has shifted
    // the proportions slightly.
    SDL_Surface* surface = load_surface(*entry, width, height, SvgFit::Stretch);
    return surface ? keep(key, surface) : nullptr;
}

}  // namespace wz
