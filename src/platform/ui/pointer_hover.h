// Pointer entering and leaving an element, as event bindings, for scripts that act only while
// the pointer is over an area (a swipe strip beside a control, say).
#pragma once

#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/fresh_on_copy.h"

namespace wz {

// on_enter goes out when the first pointer comes over the element (or a child of it), on_exit
// when the last one leaves it. A finger is over it from going down there until it moves off or
// lifts; the mouse is over it while it hovers there, pressed or not. Hidden or switched off
// while a pointer is over it, the element is left at once (on_exit goes out), so a script never
// keeps acting on an area that is no longer there; destroyed, it goes without a word.
class PointerHover : public ComponentOf<PointerHover> {
public:
    Event on_enter;
    Event on_exit;

    bool is_over() const { return *over_ > 0; }

    PointerEventMask pointer_events() const override { return kPointerEnter | kPointerExit; }
    void on_pointer_enter(PointerEvent& e) override;
    void on_pointer_exit(PointerEvent& e) override;

protected:
    void on_disable() override;

private:
    FreshOnCopy<int> over_;
};

}  // namespace wz
