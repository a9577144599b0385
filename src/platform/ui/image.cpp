// The image element: turns its fields and rect into one draw for the renderer.
#include "platform/ui/image.h"

#include "platform/scene/game_object.h"

namespace wz {

// Fields go across as they stand: fill_amount is not clamped here, and fill_origin is not checked
// against fill_method.
ImageDraw Image::draw_command() const {
    const RectTransform& rt = rect_transform();
    ImageDraw d;
    d.sprite = sprite.name;
    d.world = rt.local_to_world();
    // This rect is in local space, so it has a place on screen only together with `world`.
    d.local_rect = rt.rect();
    d.pivot = rt.pivot();
    d.color = color;
    d.fill_method = fill_method;
    d.fill_amount = fill_amount;
    d.fill_origin = fill_origin;
    d.fill_clockwise = fill_clockwise;
    d.preserve_aspect = preserve_aspect;
    d.sliced = sliced;
    return d;
}

void Image::draw(Renderer& renderer) const {
    renderer.draw_image(draw_command());
}

void Image::set_native_size(Renderer& renderer) {
    // Cleared before the early return, so a request made while the sprite is empty is used up
    // rather than kept for a later sprite.
    native_size_pending_ = false;
    if (sprite.empty()) return;
    Vec2 size = renderer.sprite_native_size(sprite.name);
    // An unknown sprite keeps the element's size rather than collapsing it to nothing.
    if (size.x > 0 && size.y > 0) rect_transform().set_size(size);
}

void register_image_type(TypeRegistry& r) {
    if (r.find(std::type_index(typeid(Image)))) return;
    // The cast picks the set_native_size overload without arguments, which only sets the pending
    // flag; a call by name has no renderer to pass.
    r.add<Image>("Image")
        .base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("fill_method", &Image::fill_method)
        .field("fill_amount", &Image::fill_amount)
        .field("fill_origin", &Image::fill_origin)
        .field("fill_clockwise", &Image::fill_clockwise)
        .field("preserve_aspect", &Image::preserve_aspect)
        .field("sliced", &Image::sliced)
        .handler("set_native_size", static_cast<void (Image::*)()>(&Image::set_native_size));
}

}  // namespace wz
