// Press begin and end on an element, for scripts that act while a finger holds it down rather
// than on a click.
#pragma once

#include <vector>

#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/fresh_on_copy.h"

namespace wz {

// on_press goes out when a finger goes down on the element (or a child without a press handler
// of its own) while no other finger holds it; on_release when the last finger holding it comes
// up or is cancelled, wherever it is by then. Each finger counts on its own, so a second finger
// on an element already held starts nothing and the first lifting ends nothing. Switched off or
// hidden while held, the element lets go: on_release goes out then, since the finger can no
// longer be said to hold what is not there; destroyed while held, it goes without a word.
class PressTrigger : public ComponentOf<PressTrigger> {
public:
    Event on_press;
    Event on_release;

    bool is_held() const { return !fingers_->empty(); }

    PointerEventMask pointer_events() const override { return kPointerDown | kPointerUp; }
    void on_pointer_down(PointerEvent& e) override;
    void on_pointer_up(PointerEvent& e) override;

protected:
    void on_disable() override;

private:
    FreshOnCopy<std::vector<int>> fingers_;
};

}  // namespace wz
