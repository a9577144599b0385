// The page's drawing backend: Canvas 2D through wizzle_library.js. Pictures are fetched and
// rasterised by the browser from the paths the sprite table names beside the page; text is
// laid out by web_text.h and drawn by the browser.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/backend/web/web_text.h"
#include "platform/render/image_mesh.h"
#include "platform/render/lru_cache.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_catalog.h"

namespace wz {

struct ImageMesh;

class WebRenderer : public Renderer {
public:
    // `files_root` is where the page's file system keeps content/ (paths under it are the
    // page's own relative URLs).
    WebRenderer(Vec2 logical_size, std::string files_root);

    Vec2 logical_size() const override { return size_; }
    void begin_frame(Color clear) override;
    void end_frame() override;
    void draw_image(const ImageDraw& image) override;
    void draw_text(const TextDraw& text) override;
    Vec2 measure_text(const TextDraw& text) override;
    float fitted_font_size(const TextDraw& text) override;
    void push_clip(Rect screen_rect) override;
    void pop_clip() override;
    // The page shows the canvas; a picture of it is the browser's to take.
    bool save_png(const std::string& path) override;
    Vec2 sprite_native_size(const std::string& name) override;
    bool has_sprite(const std::string& name) override { return catalog_.find(name) != nullptr; }

private:
    // A sprite as the page holds it: its picture there and the sizes the mesh needs.
    struct WebSprite {
        int id = -1;
        Vec2 native_size{1, 1};
        SpriteBorder border;
    };
    const WebTextLayout& layout_for(const TextDraw& text);
    // Null for a name the sprite table does not know.
    const WebSprite* sprite(const std::string& name);
    void draw_mesh(const ImageMesh& mesh, const Affine& world, Color color, int sprite_id,
                   float screen_pixels);

    Vec2 size_;
    std::string files_root_;
    SpriteCatalog catalog_;
    std::unordered_map<std::string, std::optional<WebSprite>> sprites_;
    LruCache<std::string, WebTextLayout> layouts_;
    std::vector<Rect> clips_;
    std::unordered_set<std::string> reported_;
};

}  // namespace wz
