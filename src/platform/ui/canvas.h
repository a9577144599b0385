// The canvas a UI tree is drawn on, and how screen points map into it.
#pragma once

#include <array>
#include <utility>

#include "platform/base/math.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/named_enum.h"

namespace wz {

class RectTransform;

enum class CanvasRenderMode {
    ScreenSpaceOverlay,  // drawn over everything, in screen pixels
    ScreenSpaceCamera,   // drawn through a camera that faces the screen
};

template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr std::array<std::pair<CanvasRenderMode, const char*>, 2> names{{
        {CanvasRenderMode::ScreenSpaceOverlay, "screen_space_overlay"},
        {CanvasRenderMode::ScreenSpaceCamera, "screen_space_camera"},
    }};
};

// Marks the object a UI tree hangs from. The engine has one screen-sized canvas whose world
// units are screen pixels, and its camera (when a script switches to camera mode) looks straight
// at it at scale 1, so both modes draw and hit-test alike; the mode is kept so that scripts
// which switch it read back what they set, and point conversion goes through here so a real
// camera would have one place to go.
class Canvas : public ComponentOf<Canvas> {
public:
    CanvasRenderMode render_mode = CanvasRenderMode::ScreenSpaceOverlay;

    // A screen point in `rect`'s local space (origin at its pivot), as this canvas shows it.
    Vec2 screen_to_local(const RectTransform& rect, Vec2 screen_point) const;
};

// Registers Canvas; calling it again does nothing.
void register_canvas_type(TypeRegistry& registry);

}  // namespace wz
