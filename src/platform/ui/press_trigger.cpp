// Press triggers: a begin and an end for every finger that holds the element.
#include "platform/ui/press_trigger.h"

#include <algorithm>

namespace wz {

void PressTrigger::on_pointer_down(PointerEvent& e) {
    if (std::find(fingers_.begin(), fingers_.end(), e.finger) != fingers_.end()) return;
    fingers_.push_back(e.finger);
    on_press.invoke();
}

void PressTrigger::on_pointer_up(PointerEvent& e) {
    auto it = std::find(fingers_.begin(), fingers_.end(), e.finger);
    if (it == fingers_.end()) return;
    fingers_.erase(it);
    on_release.invoke();
}

void PressTrigger::on_disable() {
    // The dispatcher still sends the lifted finger's up here later; it finds nothing held.
    const size_t held = fingers_.size();
    fingers_.clear();
    for (size_t i = 0; i < held; ++i) on_release.invoke();
}

}  // namespace wz
