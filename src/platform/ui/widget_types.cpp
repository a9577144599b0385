// The widgets' reflected names: fields and handlers as layouts and bindings spell them.
#include "platform/ui/widget_types.h"

#include "platform/reflect/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_hover.h"
#include "platform/ui/press_trigger.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace wz {

// Binds the widgets' members to the names that layouts and bindings use, one chained builder per
// type. Selectable goes in first, because the four widgets built on it name it as their base. Its
// presence in the registry also stands for the whole batch, so a second call leaves at once.
// Runtime state such as held fingers or scroll velocity is not registered.
void register_widget_types(TypeRegistry& r) {
    // Registering twice would replace type records that derived types already point at.
    if (r.find(std::type_index(typeid(Selectable)))) return;

    // A direct write to one of these fields reaches the look at the next update, which compares it
    // with what was last applied.
    r.add<Selectable>("Selectable")
        .field("interactable", &Selectable::interactable)
        .field("target_graphic", &Selectable::target_graphic)
        .field("normal_color", &Selectable::normal_color)
        .field("pressed_color", &Selectable::pressed_color)
        .field("disabled_color", &Selectable::disabled_color)
        .field("press_offset", &Selectable::press_offset)
        .handler("set_interactable", &Selectable::set_interactable);

    r.add<Button>("Button")
        .base<Selectable>()
        .field("on_click", &Button::on_click)
        .handler("click", &Button::click);

    // Writing is_on moves the check mark at the next update without an event, while the set_is_on
    // handler raises on_value_changed if the value differs.
    r.add<Toggle>("Toggle")
        .base<Selectable>()
        .field("is_on", &Toggle::is_on)
        .field("graphic", &Toggle::graphic)
        .field("on_value_changed", &Toggle::on_value_changed)
        .handler("set_is_on", &Toggle::set_is_on);

    // on_end_drag here is the Event field, which hides the pointer method of the same name in
    // Selectable; that method is final and forwards to drag_ended. As with Toggle, writing value
    // directly raises no event, but set_value does when the value changes.
    r.add<Slider>("Slider")
        .base<Selectable>()
        .field("value", &Slider::value)
        .field("min_value", &Slider::min_value)
        .field("max_value", &Slider::max_value)
        .field("whole_numbers", &Slider::whole_numbers)
        .field("fill_rect", &Slider::fill_rect)
        .field("handle_rect", &Slider::handle_rect)
        .field("on_value_changed", &Slider::on_value_changed)
        .field("on_end_drag", &Slider::on_end_drag)
        .handler("set_value", &Slider::set_value);

    r.add<InputField>("InputField")
        .base<Selectable>()
        .field("text", &InputField::text)
        .field("text_component", &InputField::text_component)
        .field("placeholder", &InputField::placeholder)
        .field("character_limit", &InputField::character_limit)
        .field("content_type", &InputField::content_type)
        .field("on_value_changed", &InputField::on_value_changed)
        .field("on_end_edit", &InputField::on_end_edit)
        .field("on_submit", &InputField::on_submit)
        .handler("set_text", &InputField::set_text)
        .handler("clear", &InputField::clear)
        .handler("focus", &InputField::focus);

    // movement_type travels by name through its EnumNames table, so a layout may give "elastic" or
    // its position, 1; a position of 3 or an unknown name is refused. The stop_movement handler
    // only zeroes the velocity and does not end a drag in progress.
    r.add<ScrollRect>("ScrollRect")
        .field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movement_type", &ScrollRect::movement_type)
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("deceleration_rate", &ScrollRect::deceleration_rate)
        .field("on_value_changed", &ScrollRect::on_value_changed)
        .handler("set_normalized_position", &ScrollRect::set_normalized_position)
        .handler("stop_movement", &ScrollRect::stop_movement);

    // With two fingers down and then lifted, on_press and on_release go out once each, or twice
    // each when per_finger is set.
    r.add<PressTrigger>("PressTrigger")
        .field("per_finger", &PressTrigger::per_finger)
        .field("on_press", &PressTrigger::on_press)
        .field("on_release", &PressTrigger::on_release);

    r.add<PointerHover>("PointerHover")
        .field("on_enter", &PointerHover::on_enter)
        .field("on_exit", &PointerHover::on_exit);

    // It has no fields to set: the mask takes its area from its object's rectangle and is switched
    // by enabling the component.
    r.add<RectMask>("RectMask");

    r.add<CanvasGroup>("CanvasGroup")
        .field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocks_raycasts", &CanvasGroup::blocks_raycasts);
}

}  // namespace wz
