// A push button: a click (release over the element that took the press) raises on_click.
#pragma once

#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/selectable.h"

namespace wz {

// on_click.remove_all_listeners() drops the layout's bindings as well, so a script that replaces
// what a button does starts from nothing.
class Button : public ComponentOf<Button, Selectable> {
public:
    Event on_click;

    // Raises on_click as a click would: only while the button is interactable.
    void click();

    // The button the input layer should credit for a hit on `hit`: one on it or its nearest
    // ancestor that has one, active and enabled; null when the hit is not on a button. This is
    // what "is a button under the pointer" asks.
    static Button* owning(const GameObject* hit);

    PointerEventMask pointer_events() const override;
    void on_pointer_click(PointerEvent& e) override;
};

}  // namespace wz
