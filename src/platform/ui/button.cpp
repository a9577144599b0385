// Button clicks: the input layer decides what a click is; the button decides whether it counts.
#include "platform/ui/button.h"

#include "platform/scene/game_object.h"

namespace wz {

void Button::click() {
    if (is_interactable()) on_click.invoke();
}

Button* Button::owning(const GameObject* hit) {
    for (const GameObject* o = hit; o; o = o->parent())
        for (Button* b : o->get_components<Button>())
            if (b->is_active_and_enabled()) return b;
    return nullptr;
}

PointerEventMask Button::pointer_events() const {
    return Selectable::pointer_events() | kPointerClick;
}

void Button::on_pointer_click(PointerEvent& e) {
    click();
}

}  // namespace wz
