// Canvas 2D drawing for the page (see web_renderer.h). Images go through the engine's own mesh
// builder, so fills, nine-slices and preserve-aspect come out as on the desktop: a mesh of
// axis-aligned quads (nearly every image) is drawn as picture blits, anything else (a radial
// fill) as clipped triangles.
#include "platform/backend/web/web_renderer.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/log.h"
#include "platform/render/text_layout_key.h"

extern "C" {
// From wizzle_library.js.
void wz_js_frame_begin(float r, float g, float b, float a);
void wz_js_frame_end();
void wz_js_clip_push(float x, float y, float w, float h);
void wz_js_clip_pop();
int wz_js_sprite(const char* path);
void wz_js_draw_quads(int id, const float* world, const float* quads, int count, float r, float g,
                      float b, float a, float screen_pixels);
void wz_js_draw_triangles(int id, const float* world, const float* vertices, const int* indices,
                          int count, float r, float g, float b, float a, float screen_pixels);
void wz_js_draw_text_line(int bold, const char* slot, const char* cjk, const char* text,
                          float size, int rtl, float x, float y, float width, const float* world,
                          float r, float g, float b, float a, int mirror);
}

namespace wz {
namespace {

constexpr float kPlaceholderLinePixels = 4;
constexpr Color kPlaceholderColor{1, 0, 1, 1};  // magenta: nothing in the game's palette
constexpr size_t kLayoutCacheEntries = 512;
// Every Twemoji picture is drawn on a 36 × 36 viewBox; they are not in the page's file system,
// which holds only content/, so their size is known without reading them.
constexpr float kTwemojiSize = 36;

float axis_scale(const Affine& m, Vec2 axis) {
    Vec2 v = m.apply_vector(axis);
    return std::sqrt(v.x * v.x + v.y * v.y);
}

std::array<float, 6> world_of(const Affine& w) {
    return {w.a, w.b, w.c, w.d, w.tx, w.ty};
}

// The quads of a mesh made only of build_image_mesh's rectangles: x0 y0 x1 y1 u0 v0 u1 v1 each.
bool as_quads(const ImageMesh& mesh, std::vector<float>& out) {
    if (!is_rect_quads(mesh)) return false;
    out.clear();
    for (size_t q = 0; q < mesh.vertices.size() / 4; ++q) {
        const MeshVertex* v = &mesh.vertices[q * 4];
        // The page blits a picture's rectangle, so its texture must run along the quad too.
        if (v[0].uv.y != v[1].uv.y || v[1].uv.x != v[2].uv.x) return false;
        out.insert(out.end(), {v[0].pos.x, v[0].pos.y, v[2].pos.x, v[2].pos.y, v[0].uv.x,
                               v[0].uv.y, v[2].uv.x, v[2].uv.y});
    }
    return true;
}

}  // namespace

WebRenderer::WebRenderer(Vec2 logical_size, std::string files_root)
    : size_(logical_size),
      files_root_(std::move(files_root)),
      catalog_(root_path_resolver(files_root_)),
      layouts_(kLayoutCacheEntries) {}

void WebRenderer::begin_frame(Color clear) {
    clips_.clear();
    wz_js_frame_begin(clear.r, clear.g, clear.b, clear.a);
}

void WebRenderer::end_frame() {
    clips_.clear();
    wz_js_frame_end();
}

const WebRenderer::WebSprite* WebRenderer::sprite(const std::string& name) {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second ? &*it->second : nullptr;
    std::optional<WebSprite>& slot = sprites_[name];
    const SpriteEntry* entry = catalog_.find(name);
    if (!entry) return nullptr;
    // The page fetches the picture by its path relative to the page, which is its path
    // relative to the files root here.
    std::string url = entry->path;
    const std::string root = files_root_ + "/";
    if (url.rfind(root, 0) == 0) url = url.substr(root.size());
    WebSprite s;
    s.border = entry->border;
    if (entry->native_size) {
        s.native_size = *entry->native_size;
    } else if (std::ifstream in{entry->path, std::ios::binary}) {
        std::ostringstream text;
        text << in.rdbuf();
        std::optional<Vec2> declared = entry->svg ? svg_intrinsic_size(text.str()) : std::nullopt;
        if (!declared) {
            Log::warning("render: '" + name + "' gives no size of its own");
            return nullptr;
        }
        s.native_size = *declared;
    } else if (url.find("@twemoji/") != std::string::npos) {
        s.native_size = {kTwemojiSize, kTwemojiSize};
    } else {
        return nullptr;
    }
    s.id = wz_js_sprite(url.c_str());
    slot = s;
    return &*slot;
}

void WebRenderer::draw_mesh(const ImageMesh& mesh, const Affine& world, Color color, int sprite_id,
                            float screen_pixels) {
    if (mesh.indices.empty()) return;
    const auto w = world_of(world);
    std::vector<float> quads;
    if (as_quads(mesh, quads)) {
        wz_js_draw_quads(sprite_id, w.data(), quads.data(), int(quads.size() / 8), color.r, color.g,
                         color.b, color.a, screen_pixels);
        return;
    }
    std::vector<float> vertices;
    vertices.reserve(mesh.vertices.size() * 4);
    for (const MeshVertex& v : mesh.vertices) vertices.insert(vertices.end(), {v.pos.x, v.pos.y, v.uv.x, v.uv.y});
    wz_js_draw_triangles(sprite_id, w.data(), vertices.data(), mesh.indices.data(),
                         int(mesh.indices.size()), color.r, color.g, color.b, color.a, screen_pixels);
}

void WebRenderer::draw_image(const ImageDraw& image) {
    if (image.color.a <= 0) return;
    if (image.sprite.empty()) {
        draw_mesh(build_image_mesh(image, nullptr), image.world, image.color, -1, 0);
        return;
    }
    const WebSprite* s = sprite(image.sprite);
    if (!s) {
        if (reported_.insert(image.sprite).second)
            Log::warning("render: unknown sprite '" + image.sprite + "'");
        const float scale = std::max(axis_scale(image.world, {1, 0}), axis_scale(image.world, {0, 1}));
        if (scale <= 0) return;
        draw_mesh(build_outline_mesh(image.local_rect, kPlaceholderLinePixels / scale), image.world,
                  kPlaceholderColor.with_alpha(image.color.a), -1, 0);
        return;
    }
    SpriteMetrics metrics{s->native_size, s->border};
    const Rect r = fitted_image_rect(image, &metrics);
    // How many screen pixels wide the picture shows, for a tinted copy's resolution.
    const float shown = image.sliced ? s->native_size.x * axis_scale(image.world, {1, 0})
                                     : std::fabs(r.w) * axis_scale(image.world, {1, 0});
    draw_mesh(build_image_mesh(image, &metrics), image.world, image.color, s->id, shown);
}

const WebTextLayout& WebRenderer::layout_for(const TextDraw& text) {
    const std::string key = text_layout_key(text);
    if (WebTextLayout* l = layouts_.find(key)) return *l;
    return layouts_.put(key, layout_web_text(text));
}

Vec2 WebRenderer::measure_text(const TextDraw& text) {
    return layout_for(text).size;
}

float WebRenderer::fitted_font_size(const TextDraw& text) {
    if (text.text.empty()) return text.best_fit ? text.best_fit_max : text.font_size;
    return layout_for(text).font_size;
}

void WebRenderer::draw_text(const TextDraw& text) {
    if (text.text.empty() || text.color.a <= 0) return;
    const WebTextLayout& layout = layout_for(text);
    const WebFont font = web_font_for(text.font, text.language);
    // A label in the mirror font is meant to be read through the mirror the game turns it with:
    // each line is drawn pre-mirrored about its centre so the world's mirror undoes it.
    const bool premirror = font.reads_through_mirror && text.world.determinant() < 0;
    const auto w = world_of(text.world);
    for (const WebTextLine& line : layout.lines)
        wz_js_draw_text_line(font.bold, font.slot.c_str(), font.cjk.c_str(), line.text.c_str(),
                             layout.font_size, line.rtl, line.x, line.baseline, line.width, w.data(),
                             text.color.r, text.color.g, text.color.b, text.color.a, premirror);
}

void WebRenderer::push_clip(Rect screen_rect) {
    clips_.push_back(screen_rect);
    wz_js_clip_push(screen_rect.x, screen_rect.y, screen_rect.w, screen_rect.h);
}

void WebRenderer::pop_clip() {
    if (clips_.empty()) {
        Log::warning("render: pop_clip without a matching push_clip");
        return;
    }
    clips_.pop_back();
    wz_js_clip_pop();
}

bool WebRenderer::save_png(const std::string& path) {
    Log::warning("render: the page does not write screenshots; the browser takes them (" + path + ")");
    return false;
}

Vec2 WebRenderer::sprite_native_size(const std::string& name) {
    const WebSprite* s = sprite(name);
    return s ? s->native_size : Vec2{};
}

}  // namespace wz
