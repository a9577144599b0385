// Slider value from the pointer, its clamping and rounding, and the fill and handle placement.
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"

namespace wz {

float Slider::constrained(float v) const {
    // std::clamp needs its low bound first, and sorting the ends lets a slider run from a larger
    // min_value down to a smaller max_value.
    float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    v = std::clamp(v, lo, hi);
    if (whole_numbers) v = std::round(v);
    return v;
}

void Slider::set_value(float v) {
    v = constrained(v);
    // An unchanged value returns early only once it has been shown, so the first call still places
    // the fill and handle.
    if (v == value && drag_->shown) return;
    bool changed = v != value;
    value = v;
    // The fill and handle are placed before the event, so handlers find the slider already up to
    // date.
    show_value();
    if (changed) on_value_changed.invoke(value);
}

void Slider::set_value_without_notify(float v) {
    value = constrained(v);
    show_value();
}

float Slider::normalized_value() const {
    float span = max_value - min_value;
    // An empty range has no position to report, and dividing by it is avoided.
    if (span == 0) return 0;
    return std::clamp((value - min_value) / span, 0.f, 1.f);
}

void Slider::set_normalized_value(float t) {
    // For a range of 10 to 20, 0.25 gives 12.5, which becomes 13 when whole_numbers is set.
    set_value(min_value + (max_value - min_value) * std::clamp(t, 0.f, 1.f));
}

PointerEventMask Slider::pointer_events() const {
    return Selectable::pointer_events() | kBeginDrag | kDrag | kEndDrag;
}

void Slider::on_pointer_down(PointerEvent& e) {
    // The base call comes first and is unconditional, so the press is tracked even when the value
    // may not change.
    Selectable::on_pointer_down(e);
    if (is_interactable()) set_from_pointer(e.position);
}

void Slider::drag_began(PointerEvent& e) {
    drag_->dragging = true;
    if (is_interactable()) set_from_pointer(e.position);
}

void Slider::dragged(PointerEvent& e) {
    if (is_interactable()) set_from_pointer(e.position);
}

void Slider::drag_ended(PointerEvent& e) {
    // An end without a matching begin raises nothing.
    if (!drag_->dragging) return;
    drag_->dragging = false;
    on_end_drag.invoke(value);
}

void Slider::on_enable() {
    Selectable::on_enable();
    set_value_without_notify(value);
}

void Slider::update(float dt) {
    Selectable::update(dt);
    // Catches fields written directly, by comparing the value with its constrained form and with
    // the one last shown.
    if (constrained(value) != value || !drag_->shown || drag_->shown_value != value)
        set_value_without_notify(value);
}

GameObject* Slider::track() const {
    // A handle or fill without a parent cannot define a track, so the next candidate is tried.
    if (GameObject* h = handle_rect.get(); h && h->parent()) return h->parent();
    if (GameObject* f = fill_rect.get(); f && f->parent()) return f->parent();
    return game_object();
}

void Slider::set_from_pointer(Vec2 screen_point) {
    GameObject* t = track();
    if (!t) return;
    Rect r = t->rect().rect();
    if (r.w <= 0) return;
    Vec2 local = t->rect().screen_to_local(screen_point);
    // Subtracting r.x measures from the left edge wherever the pivot is: on a 200-wide track
    // starting at -100, a local x of -50 gives 0.25. Points beyond the ends are clamped by
    // set_normalized_value.
    set_normalized_value((local.x - r.x) / r.w);
}

void Slider::show_value() {
    drag_->shown = true;
    drag_->shown_value = value;
    float t = normalized_value();
    if (GameObject* f = fill_rect.get()) {
        RectTransform& r = f->rect();
        // Just the horizontal anchors follow the value; the vertical ones stay as the layout set
        // them.
        r.set_anchors({0, r.anchor_min().y}, {t, r.anchor_max().y});
    }
    if (GameObject* h = handle_rect.get()) {
        RectTransform& r = h->rect();
        r.set_anchors({t, r.anchor_min().y}, {t, r.anchor_max().y});
    }
}

}  // namespace wz
