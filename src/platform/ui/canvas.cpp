// Canvas: its render mode and the screen-to-element conversion.
#include "platform/ui/canvas.h"

#include "platform/scene/rect_transform.h"

namespace wz {

Vec2 Canvas::screen_to_local(const RectTransform& rect, Vec2 screen_point) const {
    // Both modes map world units to screen pixels one to one (see the class comment).
    return rect.screen_to_local(screen_point);
}

void register_canvas_type(TypeRegistry& r) {
    if (r.find(std::type_index(typeid(Canvas)))) return;
    r.add<Canvas>("Canvas").field("render_mode", &Canvas::render_mode);
}

}  // namespace wz
