// DragLimit: listens to its element's finger-follow drag and snaps it home in the bottom band.
#include "toolkit/drag_limit.h"

#include "platform/gestures/quick_drag.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace wz::game {

// Remembers where the element rests when it starts, then checks the finger on every drag event and
// puts the element back at that spot once the finger is low enough. Without a QuickDrag nothing is
// listened to.
void DragLimit::start() {
    _img = game_object()->get_component<Image>();
    _qd = game_object()->get_component<QuickDrag>();
    _initPos = rect_transform().anchored_position();
    if (QuickDrag* qd = _qd.get()) {
        Ref<QuickDrag> drag = _qd;
        qd->on_drag.add_listener(
            [this, drag] {
                // The handle is resolved at each event, so a missing QuickDrag skips the check.
                if (QuickDrag* d = drag.get()) OnDrag(d->gesture().position);
            },
            this);
    }
}

void DragLimit::OnDrag(Vec2 pointer) {
    // The limit is inclusive: 250 snaps back, 251 does not.
    if (pointer.y <= kDragLimitBand) rect_transform().set_anchored_position(_initPos);
}

void register_drag_limit_type(TypeRegistry& r) {
    r.add<DragLimit>("DragLimit")
        .field("_img", &DragLimit::_img)
        .field("_qd", &DragLimit::_qd)
        .field("_initPos", &DragLimit::_initPos);
}

}  // namespace wz::game
