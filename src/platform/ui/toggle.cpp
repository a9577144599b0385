// Toggle state and its check mark, kept in step even when is_on is written directly.
#include "platform/ui/toggle.h"

namespace wz {

void Toggle::set_is_on(bool on) {
    if (on == is_on) {
        show_mark();
        return;
    }
    is_on = on;
    show_mark();
    on_value_changed.invoke(is_on);
}

void Toggle::set_is_on_without_notify(bool on) {
    is_on = on;
    show_mark();
}

PointerEventMask Toggle::pointer_events() const {
    return Selectable::pointer_events() | kPointerClick;
}

void Toggle::on_pointer_click(PointerEvent& e) {
    if (is_interactable()) set_is_on(!is_on);
}

void Toggle::on_enable() {
    Selectable::on_enable();
    show_mark();
}

void Toggle::update(float dt) {
    Selectable::update(dt);
    show_mark();
}

void Toggle::show_mark() {
    if (Graphic* g = graphic.get()) g->set_enabled(is_on);
}

}  // namespace wz
