// Keeps a dragged element out of the bottom band of the screen, where the banner sits.
#pragma once

#include "platform/base/math.h"
#include "platform/reflect/type_registry.h"

namespace wz {
class Image;
class QuickDrag;
class TypeRegistry;
}  // namespace wz

namespace wz::game {

// A finger at or below this screen height (pixels from the bottom) puts the element back.
inline constexpr float kDragLimitBand = 250;

class DragLimit : public ComponentOf<DragLimit> {
public:
    Ref<Image> _img;
    Ref<QuickDrag> _qd;
    Vec2 _initPos;

    // A drag move with the finger at `pointer` (screen pixels).
    void OnDrag(Vec2 pointer);

protected:
    void start() override;
};

void register_drag_limit_type(TypeRegistry& registry);

}  // namespace wz::game
