// Press begin and end on an element, per finger: what a level binds when holding something down
// is the answer (several things held at once, each by its own finger).
#pragma once

#include <vector>

#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/component.h"

namespace wz {

// on_press fires when a finger goes down on the element (or on a child that does not take the
// press itself); on_release when that finger comes up anywhere, is cancelled, or the element is
// hidden or switched off while held, so a level never keeps believing in a finger that left.
// It raises no click: put a Button beside it for taps.
class PressTrigger : public ComponentOf<PressTrigger, Component> {
public:
    Event on_press;
    Event on_release;

    bool is_held() const { return !fingers_.empty(); }
    int held_finger_count() const { return int(fingers_.size()); }

    PointerEventMask pointer_events() const override { return kPointerDown | kPointerUp; }
    void on_pointer_down(PointerEvent& e) override;
    void on_pointer_up(PointerEvent& e) override;

protected:
    void on_disable() override;

private:
    std::vector<int> fingers_;
};

}  // namespace wz
