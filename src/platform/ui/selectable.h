// Shared base of the interactive widgets: interactable flag, press tracking and the pressed look.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/input/pointer_control.h"
#include "platform/scene/component.h"
#include "platform/scene/graphic.h"
#include "platform/scene/fresh_on_copy.h"

namespace wz {

class GameObject;

// Tints multiply the target graphic's own colour, so white leaves it as the layout set it.
constexpr Color kNormalTint{1, 1, 1, 1};
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};  // a pressed button darkens
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
// How far a pressed button's face sinks: the height of its darker lower edge.
constexpr float kDefaultPressOffset = 6;

// Press tracking, per finger: a finger that went down on the widget holds it until that finger
// is lifted (or cancelled), wherever it has moved meanwhile, so a level polling "pressed and not
// released" keeps seeing the hold when the finger slides off. Presses are tracked whether or not
// the widget is interactable; only the look and the widget's action depend on that. Hiding or
// disabling the widget drops its presses.
//
// The pressed look (tint plus the face sinking by `press_offset`) shows while a holding finger is
// over the widget and the widget is interactable; the disabled tint shows while it is not.
class Selectable : public Component, public PointerControl {
public:
    bool interactable = true;
    Ref<Graphic> target_graphic;
    Color normal_color = kNormalTint;
    Color pressed_color = kPressedTint;
    Color disabled_color = kDisabledTint;
    // The direct children of the target graphic's object (or of this object when there is no
    // target graphic) move down by this much while the pressed look shows.
    float press_offset = kDefaultPressOffset;

    // The interactable flag, this component being enabled and active, and no canvas group above
    // saying no.
    bool is_interactable() const;
    void set_interactable(bool value);
    // What the input layer's "is a control under the pointer" asks.
    bool accepts_pointer() const override { return is_interactable(); }

    // Any finger that went down on the widget is still down.
    bool is_pressed() const { return !state_->fingers.empty(); }
    bool is_pressed_by(int finger) const;
    int pressing_finger_count() const { return int(state_->fingers.size()); }
    // Edges within the current frame: the first finger went down / the last finger came up.
    bool pressed_this_frame() const;
    bool released_this_frame() const;

    PointerEventMask pointer_events() const override;
    void on_pointer_down(PointerEvent& e) override;
    void on_pointer_up(PointerEvent& e) override;
    void on_pointer_enter(PointerEvent& e) override;
    void on_pointer_exit(PointerEvent& e) override;
    // Drags go through the drag_* hooks below, so that a subclass is free to name an event field
    // after a drag phase (Slider::on_end_drag).
    void on_begin_drag(PointerEvent& e) final { drag_began(e); }
    void on_drag(PointerEvent& e) final { dragged(e); }
    void on_end_drag(PointerEvent& e) final { drag_ended(e); }

protected:
    virtual void drag_began(PointerEvent&) {}
    virtual void dragged(PointerEvent&) {}
    virtual void drag_ended(PointerEvent&) {}

    // Subclasses that override these call them first.
    void on_enable() override;
    void on_disable() override;
    // Picks up changes made straight to the fields (interactable, target graphic, tints).
    void update(float dt) override;

    // Puts the look in line with the current state; cheap when nothing changed.
    void refresh_look();

private:
    enum class Look { Normal, Pressed, Disabled };

    struct Finger {
        int id;
        bool over;  // false once the finger has slid off the widget
    };

    struct Sunk {
        Ref<GameObject> child;
        float offset;
    };

    struct State {
        std::vector<Finger> fingers;
        std::optional<uint64_t> press_frame;
        std::optional<uint64_t> release_frame;
        // The tint last applied, on which graphic, over which colour of its own.
        Ref<Graphic> tinted;
        Color base_color;
        Color applied_color;
        Ref<GameObject> sunk_parent;
        std::vector<Sunk> sunk;
    };

    Look wanted_look() const;
    void apply_tint(const Color& tint);
    void sink(bool down);
    std::optional<uint64_t> current_frame() const;
    Finger* find_finger(int id);

    FreshOnCopy<State> state_;
};

}  // namespace wz
