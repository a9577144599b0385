// Press tracking and the pressed / disabled look shared by buttons, toggles, sliders and fields.
#include "platform/ui/selectable.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"

namespace wz {

namespace {

Color multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// The group check dereferences game_object(), so it comes last, after the flag and the active
// state have passed.
bool Selectable::is_interactable() const {
    return interactable && is_active_and_enabled() && groups_allow_interaction(*game_object());
}

void Selectable::set_interactable(bool value) {
    interactable = value;
    refresh_look();
}

bool Selectable::is_pressed_by(int finger) const {
    return std::any_of(state_->fingers.begin(), state_->fingers.end(),
                       [finger](const Finger& f) { return f.id == finger; });
}

// Empty when there is no engine, so a press is then tracked without a frame stamp.
std::optional<uint64_t> Selectable::current_frame() const {
    Engine* e = engine();
    if (!e) return std::nullopt;
    return e->clock().frame();
}

bool Selectable::pressed_this_frame() const {
    // The stamp is tested first because two empty optionals compare equal, which would report a
    // press that never happened.
    return state_->press_frame && state_->press_frame == current_frame();
}

bool Selectable::released_this_frame() const {
    return state_->release_frame && state_->release_frame == current_frame();
}

// The pointer leads into the fingers vector, so it must not be kept across a press or release that
// changes that vector.
Selectable::Finger* Selectable::find_finger(int id) {
    for (Finger& f : state_->fingers)
        if (f.id == id) return &f;
    return nullptr;
}

PointerEventMask Selectable::pointer_events() const {
    return kPointerDown | kPointerUp | kPointerEnter | kPointerExit;
}

void Selectable::on_pointer_down(PointerEvent& e) {
    // A repeated down event for a finger already held must not add a second entry.
    if (find_finger(e.finger)) return;
    // Stamped just for the first finger; a second one joining the hold is not a new press.
    if (state_->fingers.empty()) state_->press_frame = current_frame();
    state_->fingers.push_back({e.finger, true});
    refresh_look();
}

void Selectable::on_pointer_up(PointerEvent& e) {
    size_t before = state_->fingers.size();
    std::erase_if(state_->fingers, [&](const Finger& f) { return f.id == e.finger; });
    // A lift from a finger that never went down here changes nothing, and with two fingers held
    // the first lift is not yet a release.
    if (before != state_->fingers.size() && state_->fingers.empty())
        state_->release_frame = current_frame();
    refresh_look();
}

void Selectable::on_pointer_enter(PointerEvent& e) {
    // A finger that went down elsewhere and slides on is not in the list, so it does not press the
    // widget.
    if (Finger* f = find_finger(e.finger)) f->over = true;
    refresh_look();
}

void Selectable::on_pointer_exit(PointerEvent& e) {
    if (Finger* f = find_finger(e.finger)) f->over = false;
    refresh_look();
}

void Selectable::on_enable() {
    refresh_look();
}

void Selectable::on_disable() {
    if (!state_->fingers.empty()) {
        state_->fingers.clear();
        // Dropping the held fingers counts as a release, so code polling for one in this frame
        // still sees it.
        state_->release_frame = current_frame();
    }
    // Leave the graphic and the children as the layout had them while the widget is away.
    apply_tint(kNormalTint);
    sink(false);
}

void Selectable::update(float) {
    refresh_look();
}

Selectable::Look Selectable::wanted_look() const {
    // Disabled wins over pressed, but the fingers stay tracked, so the pressed look returns if the
    // widget becomes interactable while still held.
    if (!is_interactable()) return Look::Disabled;
    bool held_over = std::any_of(state_->fingers.begin(), state_->fingers.end(),
                                 [](const Finger& f) { return f.over; });
    return held_over ? Look::Pressed : Look::Normal;
}

void Selectable::refresh_look() {
    if (!game_object()) return;
    Look look = wanted_look();
    apply_tint(look == Look::Pressed    ? pressed_color
               : look == Look::Disabled ? disabled_color
                                        : normal_color);
    sink(look == Look::Pressed);
}

// Keeps the graphic's own colour apart from the tinted one, so calls on every frame do not
// compound: white under a 0.78 tint shows 0.78 and is multiplied from 1 again next time. If a
// script then sets 0.5, that becomes the own colour and shows as 0.39.
void Selectable::apply_tint(const Color& tint) {
    State& s = *state_;
    Graphic* g = target_graphic.get();
    Graphic* previous = s.tinted.get();
    if (previous != g) {
        // The target changed: hand the old graphic back its own colour, unless someone has
        // recoloured it since.
        if (previous && previous->color == s.applied_color) previous->color = s.base_color;
        s.tinted = g;
        // Starting both colours equal keeps the check below from taking the new graphic's colour
        // for an outside change.
        if (g) s.base_color = s.applied_color = g->color;
    }
    if (!g) return;
    // A colour set by a script or a tween since the last tint becomes the new own colour.
    if (g->color != s.applied_color) s.base_color = g->color;
    g->color = s.applied_color = multiply(s.base_color, tint);
}

void Selectable::sink(bool down) {
    State& s = *state_;
    if (!down) {
        GameObject* parent = s.sunk_parent.get();
        for (const Sunk& k : s.sunk) {
            GameObject* child = k.child.get();
            // A child moved elsewhere meanwhile keeps wherever it was put.
            if (!child || child->parent() != parent) continue;
            RectTransform& r = child->rect();
            // Adds back the offset recorded at the press rather than restoring a saved position.
            // Movement made during the press survives, and so does a change to press_offset.
            r.set_anchored_position(r.anchored_position() + Vec2{0, k.offset});
        }
        s.sunk.clear();
        s.sunk_parent.reset();
        return;
    }
    // refresh_look calls this on every update while held; without this check the children would
    // sink further each frame.
    if (s.sunk_parent) return;
    Graphic* g = target_graphic.get();
    GameObject* parent = g ? g->game_object() : game_object();
    if (!parent) return;
    // Remembered so that release lifts the children of this same object even if target_graphic
    // changes during the press.
    s.sunk_parent = parent;
    for (GameObject* child : parent->children()) {
        RectTransform& r = child->rect();
        r.set_anchored_position(r.anchored_position() - Vec2{0, press_offset});
        s.sunk.push_back({child, press_offset});
    }
}

}  // namespace wz
