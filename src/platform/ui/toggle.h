// An on/off switch: a click flips is_on, the check mark shows while it is on.
#pragma once

#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/selectable.h"

namespace wz {

class Toggle : public ComponentOf<Toggle, Selectable> {
public:
    bool is_on = true;
    // The check mark; drawn (its component enabled) only while the toggle is on.
    Ref<Graphic> graphic;
    Event on_value_changed{ValueKind::Bool};

    // Raises on_value_changed when the value actually changes.
    void set_is_on(bool on);
    void set_is_on_without_notify(bool on);

    PointerEventMask pointer_events() const override;
    void on_pointer_click(PointerEvent& e) override;

protected:
    void on_enable() override;
    // A value written straight into is_on shows without raising the event.
    void update(float dt) override;

private:
    void show_mark();
};

}  // namespace wz
