// PointerHover: how many pointers are over the element, and the first in and last out.
#include "platform/ui/pointer_hover.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace wz {

void PointerHover::on_pointer_enter(PointerEvent&) {
    if ((*over_)++ == 0) on_enter.invoke();
}

void PointerHover::on_pointer_exit(PointerEvent&) {
    if (*over_ == 0) return;  // an exit for an enter it missed while switched off
    if (--*over_ == 0) on_exit.invoke();
}

void PointerHover::on_disable() {
    if (*over_ == 0) return;
    *over_ = 0;
    for (const GameObject* o = game_object(); o; o = o->parent())
        if (o->destroy_queued()) return;
    const Scene* s = scene();
    if (!s || !s->root()->active_self()) return;
    on_exit.invoke();
}

}  // namespace wz
