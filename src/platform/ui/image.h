// An image element: a sprite (or a solid colour) with tint, fills, nine-slice and aspect keeping.
#pragma once

#include <array>
#include <string>

#include "platform/reflect/type_registry.h"
#include "platform/render/renderer.h"
#include "platform/scene/graphic.h"
#include "platform/ui/named_enum.h"

namespace wz {

class Renderer;

template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<std::pair<FillMethod, const char*>, 4> names{{
        {FillMethod::None, "none"},
        {FillMethod::Horizontal, "horizontal"},
        {FillMethod::Vertical, "vertical"},
        {FillMethod::Radial360, "radial360"},
    }};
};

// Draws its sprite over the element's rect. An empty sprite draws the colour alone; a sprite
// the table does not know draws a magenta frame and is logged once.
class Image : public ComponentOf<Image, Graphic> {
public:
    Sprite sprite;
    FillMethod fill_method = FillMethod::None;
    float fill_amount = 1;
    // kFillOrigin* for horizontal and vertical fills, kRadialOrigin* for radial ones.
    int fill_origin = 0;
    bool fill_clockwise = true;
    bool preserve_aspect = false;
    bool sliced = false;

    const std::string& sprite_name() const { return sprite.name; }
    void set_sprite(std::string name) { sprite.name = std::move(name); }

    // Sizes the element to the sprite's own pixel size.
    void set_native_size(Renderer& renderer);
    // The same, from code that has no renderer at hand: applied by the next draw pass, before
    // the element is drawn.
    void set_native_size() { native_size_pending_ = true; }
    bool native_size_pending() const { return native_size_pending_; }

    void draw(Renderer& renderer) const override;

    // What draw() hands the renderer, for tests and custom drawing.
    ImageDraw draw_command() const;

private:
    bool native_size_pending_ = false;
};

// Adds Image (on Graphic, which must be registered already); calling it again does nothing.
void register_image_type(TypeRegistry& registry);

}  // namespace wz
