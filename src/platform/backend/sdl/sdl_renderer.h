// The SDL2 drawing backend: the same code draws into a window or an offscreen software surface.
#pragma once

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/backend/sdl/font_catalog.h"
#include "platform/backend/sdl/sdl_sprite_cache.h"
#include "platform/backend/sdl/sdl_text_cache.h"
#include "platform/backend/sdl/text_shaper.h"
#include "platform/render/lru_cache.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_catalog.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace wz {

class SdlRenderer : public Renderer {
  public:
    struct Options {
        int logical_width = 750;
        int logical_height = 1334;
        // Draw into a texture of the logical size and show it scaled and letter-boxed on
        // present: what a window needs. Off for a surface that already has the logical size.
        bool letterbox = false;
        PathResolver resolve_path;  // finds content/ and node_modules/; unset: game_files_root()
        // The surface a software renderer draws into, when there is one: translucent fills
        // and screenshots then work on its pixels directly, with exactly SDL's arithmetic.
        SDL_Surface* target = nullptr;
    };

    // Draws with `renderer`, which stays owned by the caller and must outlive this.
    SdlRenderer(SDL_Renderer* renderer, Options options);
    ~SdlRenderer() override;

    Vec2 logical_size() const override { return {float(width_), float(height_)}; }
    void begin_frame(Color clear) override;
    void end_frame() override;
    void draw_image(const ImageDraw& image) override;
    void draw_text(const TextDraw& text) override;
    Vec2 measure_text(const TextDraw& text) override;
    float fitted_font_size(const TextDraw& text) override;
    void push_clip(Rect screen_rect) override;
    void pop_clip() override;
    bool save_png(const std::string& path) override;
    Vec2 sprite_native_size(const std::string& name) override;
    bool has_sprite(const std::string& name) override { return catalog_.find(name) != nullptr; }

    // The logical screen as an ARGB8888 surface (caller frees), for tests and screenshots.
    SDL_Surface* read_pixels();

    SpriteCatalog& sprites() { return catalog_; }
    TextShaper& shaper() { return shaper_; }

  private:
    const TextLayout& layout_for(const TextDraw& text);
    bool blit_rect_quads(const struct ImageMesh& mesh, const Affine& world, Color color,
                         SDL_Texture* texture);
    // The screen pixels an upright quad between local corners p0 and p2 covers, edges snapped
    // as blit_rect_quads snaps them.
    SDL_FRect snapped_rect(const Affine& world, Vec2 p0, Vec2 p2) const;
    void draw_mesh(const struct ImageMesh& mesh, const Affine& world, Color color,
                   SDL_Texture* texture);
    void fill_rect(const SDL_FRect& rect, SDL_Color color);
    void draw_placeholder(const ImageDraw& image);
    void apply_clip();
    bool clipped_out() const { return !clips_.empty() && clip_empty_; }

    SDL_Renderer* renderer_;
    int width_, height_;
    bool letterbox_;
    SDL_Texture* canvas_ = nullptr;  // the logical screen when letter-boxing

    SpriteCatalog catalog_;
    SdlSpriteCache sprite_cache_;
    FontCatalog fonts_;
    TextShaper shaper_;
    SdlTextCache text_cache_;
    LruCache<std::string, TextLayout> layouts_;

    SDL_Surface* target_;

    std::vector<Rect> clips_;  // screen space, each already intersected with the one below
    bool clip_empty_ = false;
    SDL_Rect sdl_clip_{};  // what apply_clip gave SDL, in its pixels; empty: the whole screen
    std::unordered_set<std::string> reported_sprites_;
};

}  // namespace wz
