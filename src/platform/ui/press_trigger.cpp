// PressTrigger: which fingers hold the element, and the downs and ups among them it reports.
#include "platform/ui/press_trigger.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace wz {

namespace {

// Being destroyed, or the whole scene shutting down: the press simply ends, and nobody is told,
// since those who would hear of it may be going too.
bool going_away(const Component& c) {
    for (const GameObject* o = c.game_object(); o; o = o->parent())
        if (o->destroy_queued()) return true;
    const Scene* s = c.scene();
    return !s || !s->root()->active_self();
}

}  // namespace

void PressTrigger::on_pointer_down(PointerEvent& e) {
    std::vector<int>& held = *fingers_;
    if (std::find(held.begin(), held.end(), e.finger) != held.end()) return;
    held.push_back(e.finger);
    if (per_finger || held.size() == 1) on_press.invoke();
}

void PressTrigger::on_pointer_up(PointerEvent& e) {
    std::vector<int>& held = *fingers_;
    auto it = std::find(held.begin(), held.end(), e.finger);
    if (it == held.end()) return;
    held.erase(it);
    if (per_finger || held.empty()) on_release.invoke();
}

void PressTrigger::on_disable() {
    if (fingers_->empty()) return;
    // The dispatcher still sends a lifted finger's up here later; it finds nothing held.
    const size_t held = fingers_->size();
    fingers_->clear();
    if (going_away(*this)) return;
    for (size_t i = 0; i < (per_finger ? held : 1); ++i) on_release.invoke();
}

}  // namespace wz
