// Walks the tree once per frame: group opacity and mask clips are gathered on the way down
// rather than looked up per graphic, since both apply to whole subtrees.
#include "platform/render/scene_drawer.h"

#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphic.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"

namespace wz {
namespace {

// Hands every draw on to the real renderer with the current subtree opacity applied, so any
// Graphic, the game's own included, fades with its canvas groups without knowing of them.
class FadingRenderer final : public Renderer {
public:
    explicit FadingRenderer(Renderer& base) : base_(base) {}

    float alpha = 1;

    Vec2 logical_size() const override { return base_.logical_size(); }
    void begin_frame(Color clear) override { base_.begin_frame(clear); }
    void end_frame() override { base_.end_frame(); }
    void draw_image(const ImageDraw& image) override {
        if (alpha >= 1) return base_.draw_image(image);
        ImageDraw faded = image;
        faded.color.a *= alpha;
        base_.draw_image(faded);
    }
    void draw_text(const TextDraw& text) override {
        if (alpha >= 1) return base_.draw_text(text);
        TextDraw faded = text;
        faded.color.a *= alpha;
        base_.draw_text(faded);
    }
    Vec2 measure_text(const TextDraw& text) override { return base_.measure_text(text); }
    float fitted_font_size(const TextDraw& text) override { return base_.fitted_font_size(text); }
    void push_clip(Rect screen_rect) override { base_.push_clip(screen_rect); }
    void pop_clip() override { base_.pop_clip(); }
    bool save_png(const std::string& path) override { return base_.save_png(path); }
    Vec2 sprite_native_size(const std::string& name) override {
        return base_.sprite_native_size(name);
    }
    bool has_sprite(const std::string& name) override { return base_.has_sprite(name); }

private:
    Renderer& base_;
};

void visit(GameObject& object, FadingRenderer& out, Renderer& base) {
    if (!object.active_in_hierarchy()) return;
    float saved_alpha = out.alpha;
    for (CanvasGroup* g : object.get_components<CanvasGroup>()) {
        if (g->enabled()) out.alpha *= g->alpha;
    }
    // Nothing under a fully transparent group shows; its pending native sizes wait.
    if (out.alpha <= 0) {
        out.alpha = saved_alpha;
        return;
    }
    RectMask* mask = object.get_component<RectMask>();
    bool clipped = mask && mask->enabled();
    if (clipped) out.push_clip(object.rect().world_bounds());

    for (const auto& c : object.components()) {
        Graphic* g = const_cast<Graphic*>(c->as_graphic());
        if (!g || !g->is_active_and_enabled()) continue;
        if (auto* image = dynamic_cast<Image*>(g); image && image->native_size_pending()) {
            image->set_native_size(base);
        }
        g->draw(out);
    }
    // By index: drawing never changes the tree, and a snapshot per node per frame adds up.
    for (size_t i = 0; i < object.child_count(); ++i) visit(*object.child(i), out, base);

    if (clipped) out.pop_clip();
    out.alpha = saved_alpha;
}

}  // namespace

void draw_tree(GameObject& root, Renderer& renderer) {
    FadingRenderer out(renderer);
    visit(root, out, renderer);
}

void draw_scene(Scene& scene, Renderer& renderer) {
    if (scene.root()) draw_tree(*scene.root(), renderer);
}

}  // namespace wz
