// Default hit test for graphics: the element's rectangle, rotation and scale included.
#include "platform/scene/graphic.h"

#include "platform/scene/game_object.h"

namespace wz {

bool Graphic::raycast(Vec2 screen_point) const {
    return rect_transform().contains_screen_point(screen_point);
}

}  // namespace wz
