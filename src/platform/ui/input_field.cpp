// Text field editing: character checks by content type, the limit, focus and the edit events.
#include "platform/ui/input_field.h"

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace wz {

namespace {

// Length of the UTF-8 sequence that starts with `lead`; a stray byte counts as one.
size_t sequence_length(unsigned char lead) {
    // Tested from the highest lead down; a continuation byte (0x80 to 0xBF) falls through to 1, so
    // malformed text still moves forward.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

template <class Fn>
void for_each_character(std::string_view s, Fn&& fn) {
    for (size_t i = 0; i < s.size();) {
        // A sequence cut off by the end of the text is clamped to the bytes left: 0xE2 followed by
        // one last byte gives a piece of 2, not 3.
        size_t n = std::min(sequence_length(static_cast<unsigned char>(s[i])), s.size() - i);
        fn(s.substr(i, n));
        i += n;
    }
}

// Counts sequences, not bytes: "é1" takes 3 bytes but counts as 2 towards character_limit.
size_t character_count(std::string_view s) {
    size_t n = 0;
    for_each_character(s, [&](std::string_view) { ++n; });
    return n;
}

bool is_digit(std::string_view ch) {
    return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
}
bool is_line_end(std::string_view ch) {
    return ch == "\n" || ch == "\r";
}
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

}  // namespace

// Judges `ch` only as an addition at the end of `current`, which is the one place the field
// inserts text.
bool InputField::accepts(const std::string& current, std::string_view ch) const {
    if (ch.empty()) return false;
    if (character_limit > 0 && character_count(current) >= size_t(character_limit)) return false;
    unsigned char lead = static_cast<unsigned char>(ch[0]);
    // Control characters are refused for every content type, so a newline never gets into the
    // text; append_text has to look for it before asking here.
    if (ch.size() == 1 && (lead < kFirstPrintable || lead == kDelete)) return false;
    switch (content_type) {
        case ContentType::Standard:
            return true;
        case ContentType::Integer:
            // A lone "-" passes, since digits may still follow, so the text of a numeric field
            // need not be a complete number.
            return is_digit(ch) || (ch == "-" && current.empty());
        case ContentType::Decimal:
            if (is_digit(ch)) return true;
            if (ch == "-") return current.empty();
            // The two separators share one allowance: after "1.5" both '.' and ',' are refused.
            if (ch == "." || ch == ",") return current.find_first_of(".,") == std::string::npos;
            return false;
    }
    return false;
}

// Each character is checked against what was kept so far, not against the raw input: for Integer,
// "a-12" loses the 'a' and keeps "-12", because the output is still empty when '-' arrives.
std::string InputField::filtered(std::string_view value) const {
    std::string out;
    for_each_character(value, [&](std::string_view ch) {
        if (accepts(out, ch)) out += ch;
    });
    return out;
}

void InputField::focus() {
    if (state_->focused || !is_interactable()) return;
    if (Scene* s = scene())
        if (InputField* other = focused_in(*s); other && other != this) other->end_edit(false);
    // Set only after the other field's edit has ended, so its on_end_edit listeners run before
    // this field counts as focused.
    state_->focused = true;
}

void InputField::append_text(std::string_view utf8) {
    if (!state_->focused) return;
    bool ended = false;
    for_each_character(utf8, [&](std::string_view ch) {
        // The visitor cannot break out of the loop, so the remaining characters are skipped here:
        // "12\n34" adds "12", submits and drops "34". Focus is checked again because an
        // on_value_changed listener may end the edit.
        if (ended || !state_->focused) return;
        if (is_line_end(ch)) {
            ended = true;
            end_edit(true);
            return;
        }
        if (!accepts(text, ch)) return;
        text += ch;
        show_text();
        on_value_changed.invoke(text);
    });
}

void InputField::backspace() {
    if (!state_->focused || text.empty()) return;
    // For "aé" (bytes 61 C3 A9) `cut` starts at 2, steps back over A9 to 1, and the erase leaves
    // "a".
    size_t cut = text.size() - 1;
    // Step back over continuation bytes to the start of the last character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.erase(cut);
    show_text();
    on_value_changed.invoke(text);
}

void InputField::end_edit(bool submit) {
    if (!state_->focused) return;
    // Cleared before the events, so a listener that calls end_edit again returns at once instead
    // of raising them twice.
    state_->focused = false;
    on_end_edit.invoke(text);
    if (submit) on_submit.invoke(text);
}

void InputField::set_text(const std::string& value) {
    std::string next = filtered(value);
    // Compared after filtering: input that filters down to the current text refreshes the label
    // but raises no event.
    if (next == text) {
        show_text();
        return;
    }
    text = std::move(next);
    show_text();
    on_value_changed.invoke(text);
}

void InputField::set_text_without_notify(const std::string& value) {
    text = filtered(value);
    show_text();
}

InputField* InputField::focused_in(const Scene& scene) {
    for (InputField* f : scene.find_components<InputField>())
        if (f->is_focused()) return f;
    return nullptr;
}

PointerEventMask InputField::pointer_events() const {
    return Selectable::pointer_events() | kPointerClick;
}

void InputField::on_pointer_click(PointerEvent& e) {
    focus();
}

void InputField::on_enable() {
    Selectable::on_enable();
    show_text();
}

void InputField::on_disable() {
    Selectable::on_disable();
    state_->focused = false;
}

void InputField::update(float dt) {
    Selectable::update(dt);
    if (state_->focused) take_keyboard();
    // Catches writes made straight to `text`; they reach the label without filtering and without
    // on_value_changed.
    if (!state_->shown || state_->shown_text != text) show_text();
}

void InputField::take_keyboard() {
    Engine* e = engine();
    if (!e) return;
    const Input& in = e->input();
    // A finger landing outside the field puts the keyboard away, as on a phone.
    for (int i = 0; i < in.touch_count(); ++i) {
        const Touch& t = in.touch(i);
        if (t.phase != TouchPhase::Began) continue;
        GameObject* hit = in.raycast(t.position);
        // A touch on a descendant, such as the label, counts as inside the field.
        if (!hit || (hit != game_object() && !hit->is_descendant_of(game_object()))) {
            end_edit(false);
            return;
        }
    }
    if (!in.typed_text().empty()) append_text(in.typed_text());
    // A newline in the typed text may have ended the edit already; the keys of this frame are then
    // ignored.
    if (!state_->focused) return;
    if (in.key_down("Backspace")) backspace();
    if (in.key_down("Return")) end_edit(true);
}

void InputField::show_text() {
    // Without this flag a new field with empty text would match the empty shown_text, and update
    // would never set up its label and placeholder.
    state_->shown = true;
    state_->shown_text = text;
    if (Text* label = text_component.get()) label->text = text;
    if (GameObject* p = placeholder.get()) p->set_active(text.empty());
}

}  // namespace wz
