// A one-line text field: focused by a click, fed typed text, raising change and end-edit events.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/named_enum.h"
#include "platform/ui/selectable.h"

namespace wz {

class GameObject;
class Scene;
class Text;

// What a field lets through, checked one character at a time as it is typed.
enum class ContentType {
    Standard,  // anything printable
    Integer,   // digits, with one '-' in front
    Decimal,   // digits, one '-' in front, one decimal separator ('.' or ',')
};

template <>
struct EnumNames<ContentType> {
    static constexpr std::array<std::pair<ContentType, const char*>, 3> names{{
        {ContentType::Standard, "standard"},
        {ContentType::Integer, "integer"},
        {ContentType::Decimal, "decimal"},
    }};
};

// While focused, the field takes the engine input's typed text, Backspace and Return each frame
// in its update; append_text, backspace() and end_edit() do the same from code. Return, or a
// newline in the typed text, ends the edit as the keyboard's Done key does; a finger going down
// outside the field ends it without a submit. At most one field in a scene is focused: focusing
// one ends the edit of the other, as tapping another field does on a phone.
//
// on_value_changed is raised after each character that got in (and after each backspace or
// set_text that changed the text); on_end_edit whenever an edit ends; on_submit only when it
// ends with Done / Return. Hiding or disabling a focused field drops the focus silently.
class InputField : public ComponentOf<InputField, Selectable> {
public:
    std::string text;
    // The label that shows the text, and the object (a hint such as "Enter a number") shown
    // instead while the text is empty.
    Ref<Text> text_component;
    Ref<GameObject> placeholder;
    int character_limit = 0;  // in characters; 0 means no limit
    ContentType content_type = ContentType::Standard;
    Event on_value_changed{ValueKind::String};
    Event on_end_edit{ValueKind::String};
    Event on_submit{ValueKind::String};

    bool is_focused() const { return state_->focused; }
    // Takes the keyboard, if the field is interactable.
    void focus();
    void append_text(std::string_view utf8);
    void backspace();
    // Ends the edit of a focused field: on_end_edit, then on_submit when `submit`.
    void end_edit(bool submit = true);

    // Replaces the text from code, through the same content check and limit as typing.
    void set_text(const std::string& value);
    void set_text_without_notify(const std::string& value);
    void clear() { set_text(""); }

    // The field that has the keyboard in `scene`, if any; where the input layer sends typing.
    static InputField* focused_in(const Scene& scene);

    PointerEventMask pointer_events() const override;
    void on_pointer_click(PointerEvent& e) override;

protected:
    void on_enable() override;
    void on_disable() override;
    // Text written straight into the field shows on the label.
    void update(float dt) override;

private:
    struct State {
        bool focused = false;
        bool shown = false;
        std::string shown_text;
    };

    // Whether the character `ch` (one UTF-8 sequence) may follow `current`.
    bool accepts(const std::string& current, std::string_view ch) const;
    std::string filtered(std::string_view value) const;
    void take_keyboard();
    void show_text();

    FreshOnCopy<State> state_;
};

}  // namespace wz
