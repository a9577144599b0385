// Draws images and text with SDL_RenderGeometry, so rotation, mirroring, tint and alpha all go
// through one textured-triangle path that the software renderer and a window's renderer share.
#include "platform/backend/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <tuple>

#include "platform/backend/sdl/blend_fill.h"
#include "platform/backend/sdl/png_file.h"
#include "platform/base/log.h"
#include "platform/render/image_mesh.h"
#include "platform/render/text_layout_key.h"
#include "platform/services/resources.h"

namespace wz {
namespace {

constexpr float kPlaceholderLinePixels = 4;
constexpr Color kPlaceholderColor{1, 0, 1, 1};  // magenta: nothing in the game's palette
constexpr int kMinTextPixels = 4;
constexpr int kMaxTextPixels = 512;
constexpr size_t kLayoutCacheEntries = 512;
constexpr Uint8 kLetterboxGrey = 0;
// A label whose world map is this close to a plain (possibly mirrored) shift is snapped to
// whole pixels.
constexpr float kUnitScaleSlack = 1e-3f;

Uint8 to_byte(float v) {
    return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

SDL_Color to_sdl(Color c) {
    return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
}

float axis_scale(const Affine& m, Vec2 axis) {
    return m.apply_vector(axis).length();
}

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Options options)
    : renderer_(renderer),
      width_(options.logical_width),
      height_(options.logical_height),
      letterbox_(options.letterbox),
      catalog_(options.resolve_path ? options.resolve_path : root_path_resolver(game_files_root())),
      sprite_cache_(renderer, catalog_),
      shaper_(fonts_),
      text_cache_(renderer),
      layouts_(kLayoutCacheEntries),
      target_(options.letterbox ? nullptr : options.target) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (letterbox_) {
        canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    width_, height_);
        if (!canvas_) {
            Log::error(std::string("render: no logical-screen texture: ") + SDL_GetError());
            letterbox_ = false;
        } else {
            SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
        }
    }
}

SdlRenderer::~SdlRenderer() {
    if (canvas_) SDL_DestroyTexture(canvas_);
}

void SdlRenderer::begin_frame(Color clear) {
    sprite_cache_.next_frame();
    if (letterbox_) SDL_SetRenderTarget(renderer_, canvas_);
    clips_.clear();
    apply_clip();
    SDL_Color c = to_sdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::end_frame() {
    if (!clips_.empty()) {
        Log::warning("render: a frame ended with " + std::to_string(clips_.size()) +
                     " clip(s) still pushed");
        clips_.clear();
        apply_clip();
    }
    if (letterbox_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        float scale = std::min(float(ow) / width_, float(oh) / height_);
        SDL_Rect dst{int(std::lround((ow - width_ * scale) / 2)),
                     int(std::lround((oh - height_ * scale) / 2)), int(std::lround(width_ * scale)),
                     int(std::lround(height_ * scale))};
        SDL_SetRenderDrawColor(renderer_, kLetterboxGrey, kLetterboxGrey, kLetterboxGrey, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, canvas_, nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
}

namespace {

constexpr float kAxisAlignedSlack = 1e-6f;

bool is_upright(const Affine& world) {
    return std::fabs(world.b) <= kAxisAlignedSlack && std::fabs(world.c) <= kAxisAlignedSlack;
}

// Whether the mesh is the whole picture on one upright rectangle, as a plain image draws it.
bool is_whole_picture(const ImageMesh& mesh, const Affine& world) {
    if (mesh.vertices.size() != 4 || !is_upright(world) || !is_rect_quads(mesh)) return false;
    const Vec2 a = mesh.vertices[0].uv, b = mesh.vertices[2].uv;
    return std::min(a.x, b.x) == 0 && std::max(a.x, b.x) == 1 && std::min(a.y, b.y) == 0 &&
           std::max(a.y, b.y) == 1;
}

}  // namespace

// Most of the screen is upright rectangles (backgrounds, buttons, text lines); the software
// renderer blits those many times faster than it rasterises triangles, so they take the copy
// path and only turned, sheared or radially filled pictures go through geometry.
bool SdlRenderer::blit_rect_quads(const ImageMesh& mesh, const Affine& world, Color color,
                                  SDL_Texture* texture) {
    if (!is_upright(world) || !is_rect_quads(mesh)) return false;
    SDL_Color c = to_sdl(color);
    int tw = 0, th = 0;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
    }
    for (size_t q = 0; q < mesh.vertices.size() / 4; ++q) {
        const MeshVertex* v = &mesh.vertices[q * 4];
        Vec2 p0 = world.apply(v[0].pos), p2 = world.apply(v[2].pos);
        SDL_FRect dst = snapped_rect(world, v[0].pos, v[2].pos);
        if (dst.w <= 0 || dst.h <= 0) continue;
        if (!texture) {
            fill_rect(dst, c);
            continue;
        }
        float u0 = std::min(v[0].uv.x, v[2].uv.x), u1 = std::max(v[0].uv.x, v[2].uv.x);
        float w0 = std::min(v[0].uv.y, v[2].uv.y), w1 = std::max(v[0].uv.y, v[2].uv.y);
        SDL_Rect src{int(std::lround(u0 * tw)), int(std::lround((1 - w1) * th)),
                     int(std::lround((u1 - u0) * tw)), int(std::lround((w1 - w0) * th))};
        if (src.w <= 0 || src.h <= 0) continue;
        // A mirrored axis flips the picture; the uv order tells which way the quad runs.
        bool flip_x = (p2.x < p0.x) != (v[2].uv.x < v[0].uv.x);
        bool flip_y = (p2.y < p0.y) != (v[2].uv.y < v[0].uv.y);
        int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    }
    return true;
}

SDL_FRect SdlRenderer::snapped_rect(const Affine& world, Vec2 p0, Vec2 p2) const {
    p0 = world.apply(p0);
    p2 = world.apply(p2);
    // Screen space is y up from the bottom; SDL's is y down from the top.
    // Edges snap to whole pixels, each on its own: the pieces of a nine-slice share their
    // edges, so they meet exactly at any scale instead of leaving a hairline between them
    // (a rect's width rounded apart from its corner does not end where the next begins).
    float x0 = std::round(std::min(p0.x, p2.x)), x1 = std::round(std::max(p0.x, p2.x));
    float y0 = std::round(float(height_) - std::max(p0.y, p2.y));
    float y1 = std::round(float(height_) - std::min(p0.y, p2.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

void SdlRenderer::fill_rect(const SDL_FRect& rect, SDL_Color c) {
    // An opaque fill needs no blending, which spares the software renderer a full pass. The
    // state is set either way: a filled mesh drawn next goes by it.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (target_ && c.a != 255 && target_->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // SDL's software renderer takes the rect's whole pixels and clips it to the screen and
        // the clip rect; the edges are whole already.
        SDL_Rect r{int(rect.x), int(rect.y), std::max(int(rect.w), 1), std::max(int(rect.h), 1)};
        SDL_Rect area{0, 0, target_->w, target_->h};
        if (sdl_clip_.w > 0 && !SDL_IntersectRect(&area, &sdl_clip_, &area)) return;
        if (!SDL_IntersectRect(&r, &area, &r)) return;
        // What is queued before must land first.
        if (SDL_RenderFlush(renderer_) == 0) {
            blend_fill_argb8888(*target_, r, c);
            return;
        }
    }
    SDL_RenderFillRectF(renderer_, &rect);
}

void SdlRenderer::draw_mesh(const ImageMesh& mesh, const Affine& world, Color color,
                            SDL_Texture* texture) {
    if (mesh.indices.empty()) return;
    if (blit_rect_quads(mesh, world, color, texture)) return;
    std::vector<SDL_Vertex> verts;
    verts.reserve(mesh.vertices.size());
    SDL_Color c = to_sdl(color);
    for (const MeshVertex& v : mesh.vertices) {
        Vec2 p = world.apply(v.pos);
        // Screen space is y up from the bottom; SDL's is y down from the top.
        verts.push_back({{p.x, float(height_) - p.y}, c, {v.uv.x, 1 - v.uv.y}});
    }
    SDL_RenderGeometry(renderer_, texture, verts.data(), int(verts.size()), mesh.indices.data(),
                       int(mesh.indices.size()));
}

void SdlRenderer::draw_placeholder(const ImageDraw& image) {
    float scale = std::max(axis_scale(image.world, {1, 0}), axis_scale(image.world, {0, 1}));
    if (scale <= 0) return;
    ImageMesh mesh = build_outline_mesh(image.local_rect, kPlaceholderLinePixels / scale);
    draw_mesh(mesh, image.world, kPlaceholderColor.with_alpha(image.color.a), nullptr);
}

void SdlRenderer::draw_image(const ImageDraw& image) {
    if (clipped_out() || image.color.a <= 0) return;
    if (image.sprite.empty()) {
        draw_mesh(build_image_mesh(image, nullptr), image.world, image.color, nullptr);
        return;
    }
    std::optional<SpriteMetrics> metrics = sprite_cache_.metrics(image.sprite);
    const SpriteTexture* texture = nullptr;
    ImageMesh mesh;
    if (metrics) {
        mesh = build_image_mesh(image, &*metrics);
        float sx = axis_scale(image.world, {1, 0}), sy = axis_scale(image.world, {0, 1});
        Vec2 native = metrics->native_size;
        if (is_whole_picture(mesh, image.world)) {
            // The whole picture on the pixels it covers: rasterised at that size, it is blitted
            // as it is instead of scaled through a scratch surface of that size.
            SDL_FRect on_screen = snapped_rect(image.world, mesh.vertices[0].pos,
                                               mesh.vertices[2].pos);
            texture = sprite_cache_.texture_at(image.sprite, int(on_screen.w), int(on_screen.h));
        } else if (image.sliced) {
            // Corners keep their pixel size, so the texture is the sprite at its own size.
            texture = sprite_cache_.texture(image.sprite, native.x * std::max(sx, sy));
        } else {
            Rect r = fitted_image_rect(image, &*metrics);
            float aspect = native.y > 0 ? native.x / native.y : 1;
            texture = sprite_cache_.texture(
                image.sprite, std::max(std::fabs(r.w) * sx, std::fabs(r.h) * sy * aspect));
        }
    }
    if (!texture) {
        // A sprite without a picture, or one that does not load, was reported where that was
        // found; only a picture that loads and still gives no texture is news here.
        if (metrics && reported_sprites_.insert(image.sprite).second)
            Log::warning("render: sprite '" + image.sprite + "' gives no texture; an outline stands in");
        draw_placeholder(image);
        return;
    }
    draw_mesh(mesh, image.world, image.color, texture->texture);
}

const TextLayout& SdlRenderer::layout_for(const TextDraw& text) {
    std::string key = text_layout_key(text);
    if (TextLayout* l = layouts_.find(key)) return *l;
    return layouts_.put(key, shaper_.layout(text));
}

Vec2 SdlRenderer::measure_text(const TextDraw& text) {
    return layout_for(text).size;
}

float SdlRenderer::fitted_font_size(const TextDraw& text) {
    if (text.text.empty()) return text.best_fit ? text.best_fit_max : text.font_size;
    return layout_for(text).font_size;
}

void SdlRenderer::draw_text(const TextDraw& text) {
    if (clipped_out() || text.text.empty() || text.color.a <= 0) return;
    const TextLayout& layout = layout_for(text);
    // Rasterise at the size the label shows on screen, so a scaled-up label stays sharp.
    float screen_scale = std::sqrt(std::fabs(text.world.determinant()));
    int pixels = std::clamp(int(std::lround(layout.font_size * screen_scale)), kMinTextPixels,
                            kMaxTextPixels);
    // A label in the mirror font is meant to be seen through the mirror the game turns it
    // with (180 degrees about y), and must read right in the final picture. So when its world
    // map mirrors, each line is drawn pre-mirrored about its own centre: the world's mirror
    // undoes it, and the words read in their proper direction, joined and right to left,
    // while the line still sits where the turned rect puts it. Other fonts are drawn as the
    // transform says, so a level can show mirror writing on purpose.
    bool premirror =
        fonts_.key_info(text.font).reads_through_mirror && text.world.determinant() < 0;
    const Affine& w = text.world;
    bool pixel_aligned = w.b == 0 && w.c == 0 && std::fabs(std::fabs(w.a) - 1) < kUnitScaleSlack &&
                         std::fabs(std::fabs(w.d) - 1) < kUnitScaleSlack;
    for (const TextLine& line : layout.lines) {
        float centre = line.x + line.width / 2;
        for (const TextRun& run : line.runs) {
            // The texture carries the colour, so only the opacity is left to the blit.
            const RunTexture* t = text_cache_.texture(run, pixels, text.color);
            if (!t) continue;
            float k = layout.font_size / t->pixels_per_em;  // local units per texture pixel
            float x0 = line.x + run.x, x1 = x0 + t->width * k;
            float top = line.baseline + t->ascent * k, bottom = top - t->height * k;
            float u0 = 0, u1 = 1;
            if (premirror) {
                std::tie(x0, x1) = std::pair(2 * centre - x1, 2 * centre - x0);
                std::swap(u0, u1);
            }
            if (pixel_aligned) {
                // Whole-pixel placement: a filtered texture between pixels blurs the glyphs,
                // and an unfiltered one lands a texel off depending on which way it faces.
                Vec2 corner = text.world.apply({x0, top});
                float dx = (std::round(corner.x) - corner.x) / text.world.a;
                float dy = (std::round(corner.y) - corner.y) / text.world.d;
                x0 += dx;
                x1 += dx;
                top += dy;
                bottom += dy;
            }
            ImageMesh quad;
            quad.vertices = {{{x0, bottom}, {u0, 0}},
                             {{x1, bottom}, {u1, 0}},
                             {{x1, top}, {u1, 1}},
                             {{x0, top}, {u0, 1}}};
            quad.indices = {0, 1, 2, 0, 2, 3};
            draw_mesh(quad, text.world, Color{1, 1, 1, text.color.a}, t->texture);
        }
    }
}

void SdlRenderer::push_clip(Rect screen_rect) {
    clips_.push_back(clips_.empty() ? screen_rect : intersect(clips_.back(), screen_rect));
    apply_clip();
}

void SdlRenderer::pop_clip() {
    if (clips_.empty()) {
        Log::warning("render: pop_clip without a matching push_clip");
        return;
    }
    clips_.pop_back();
    apply_clip();
}

void SdlRenderer::apply_clip() {
    clip_empty_ = false;
    sdl_clip_ = {};
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    int x0 = int(std::lround(r.x)), x1 = int(std::lround(r.x + r.w));
    int y0 = height_ - int(std::lround(r.y + r.h)), y1 = height_ - int(std::lround(r.y));
    if (x1 <= x0 || y1 <= y0) {
        // SDL reads an empty clip rect as "no clipping", so an empty clip skips drawing instead.
        clip_empty_ = true;
        return;
    }
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    sdl_clip_ = rect;
    SDL_RenderSetClipRect(renderer_, &rect);
}

SDL_Surface* SdlRenderer::read_pixels() {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (letterbox_) SDL_SetRenderTarget(renderer_, canvas_);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect all{0, 0, width_, height_};
    if (surface && SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                        surface->pitch) != 0) {
        Log::error(std::string("render: cannot read the screen back: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    if (letterbox_) SDL_SetRenderTarget(renderer_, previous);
    return surface;
}

bool SdlRenderer::save_png(const std::string& path) {
    // A software screen is written from its own pixels rather than from a copy of them.
    SDL_Surface* surface = nullptr;
    if (target_ && target_->format->format == SDL_PIXELFORMAT_ARGB8888 &&
        SDL_RenderFlush(renderer_) == 0) {
        surface = target_;
    } else {
        surface = read_pixels();
    }
    if (!surface) return false;
    // Screenshot folders named on the command line need not exist yet.
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    std::string why;
    bool ok = write_screen_png(*surface, path, why);
    if (!ok) Log::error("render: cannot write " + path + ": " + why);
    if (surface != target_) SDL_FreeSurface(surface);
    return ok;
}

Vec2 SdlRenderer::sprite_native_size(const std::string& name) {
    std::optional<SpriteMetrics> m = sprite_cache_.metrics(name);
    return m ? m->native_size : Vec2{};
}

}  // namespace wz
