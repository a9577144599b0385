#include "platform/ui/press_trigger.h"

namespace wz {

void PressTrigger::on_pointer_down(PointerEvent& e) {
    const bool was_held = is_pressed();
    Selectable::on_pointer_down(e);
    if (!was_held && is_pressed() && is_interactable()) on_press.invoke();
}

void PressTrigger::on_pointer_up(PointerEvent& e) {
    const bool was_held = is_pressed();
    Selectable::on_pointer_up(e);
    if (was_held && !is_pressed() && is_interactable()) on_release.invoke();
}

}  // namespace wz
