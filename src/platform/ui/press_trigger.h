// A pad that tells when it starts and stops being held: press and release as events.
#pragma once

#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/selectable.h"

namespace wz {

// on_press goes out when the first finger goes down on the pad, on_release when the last
// holding finger comes up or is cancelled, wherever it slid meanwhile, so a second finger
// joining or leaving a hold is not a new press. Both only while the pad is interactable.
// Hiding or switching off the pad ends its hold without an event: what went away cannot be
// let go of.
class PressTrigger : public ComponentOf<PressTrigger, Selectable> {
public:
    Event on_press;
    Event on_release;

    void on_pointer_down(PointerEvent& e) override;
    void on_pointer_up(PointerEvent& e) override;
};

}  // namespace wz
