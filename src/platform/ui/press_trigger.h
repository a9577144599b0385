// Press begin and end on an element, for scripts that act while a finger holds it down rather
// than on a click.
#pragma once

#include <vector>

#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/fresh_on_copy.h"

namespace wz {

// By default on_press goes out when a finger goes down on the element (or a child without a
// press handler of its own) while no other finger holds it, and on_release when the last finger
// holding it comes up or is cancelled, wherever it is by then: a second finger on an element
// already held starts nothing and the first lifting ends nothing. With `per_finger`, every
// finger's press and its end go out, for a level that counts the fingers holding it. Switched
// off or hidden while held, the element lets go: on_release goes out then (once for each finger
// with `per_finger`), since a finger can no longer be said to hold what is not there; destroyed
// while held, it goes without a word. It raises no click: put a Button beside it for taps.
class PressTrigger : public ComponentOf<PressTrigger> {
public:
    bool per_finger = false;
    Event on_press;
    Event on_release;

    bool is_held() const { return !fingers_->empty(); }
    int held_finger_count() const { return int(fingers_->size()); }

    PointerEventMask pointer_events() const override { return kPointerDown | kPointerUp; }
    void on_pointer_down(PointerEvent& e) override;
    void on_pointer_up(PointerEvent& e) override;

protected:
    void on_disable() override;

private:
    FreshOnCopy<std::vector<int>> fingers_;
};

}  // namespace wz
