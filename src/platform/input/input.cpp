// Input state for polling, and the per-event dispatch to pointer handlers, gestures and focus.
#include "platform/input/input.h"

#include <map>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/keys.h"
#include "platform/input/pointer_control.h"
#include "platform/input/raycast.h"
#include "platform/scene/scene.h"

namespace wz {

namespace {

// Turns queued raw events into state that can be polled and into calls on pointer handlers,
// gestures and focus listeners. Each frame's events are walked twice: apply_queued folds them all
// into the state, then dispatch sends them out one by one, so a handler that polls already sees
// where the frame ends. end_frame then drops whatever lasts one frame and keeps what is still
// held. Touches, their origins and the primary pointer are shared by these phases, which must run
// in that order.
bool is_finger_event(InputEventKind k) {
    return k == InputEventKind::FingerDown || k == InputEventKind::FingerMove ||
           k == InputEventKind::FingerUp || k == InputEventKind::FingerCancel;
}

// Moves of a finger that are followed, within the frame, by another move of the same finger
// with no down or up between: only the last of such a run is dispatched.
std::vector<bool> superseded_moves(const std::vector<InputEvent>& events) {
    std::vector<bool> skip(events.size(), false);
    std::map<int, bool> later_move;
    // Walking backwards tells each move whether the finger's next event is also a move. For down,
    // move A, move B, up: the up stores false, B is kept and stores true, A is skipped. Key or
    // focus events in between do not break a run.
    for (size_t i = events.size(); i-- > 0;) {
        const InputEvent& e = events[i];
        if (!is_finger_event(e.kind)) continue;
        bool is_move = e.kind == InputEventKind::FingerMove;
        // A finger not seen yet reads as false from the map, so its last move of the frame is
        // kept.
        if (is_move) skip[i] = later_move[e.finger];
        later_move[e.finger] = is_move;
    }
    return skip;
}

}  // namespace

Input::Input(Engine& engine) : engine_(engine) {}
Input::~Input() = default;

void Input::queue(InputEvent event) {
    queue_.push_back(std::move(event));
}

// A finger that lifts and lands again within a frame has two entries; the ended one is passed
// over. FingerDown refuses a second live entry, so at most one matches.
Touch* Input::live_touch(int finger) {
    for (size_t i = touches_.size(); i-- > 0;) {
        Touch& t = touches_[i];
        if (t.finger == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    }
    return nullptr;
}

// Unlike live_touch, this also returns ended and cancelled touches; searching from the back gives
// the newest entry for a reused finger id.
const Touch* Input::find_touch(int finger) const {
    for (size_t i = touches_.size(); i-- > 0;)
        if (touches_[i].finger == finger) return &touches_[i];
    return nullptr;
}

void Input::move_primary(Vec2 to, bool counts_as_motion) {
    // The first position ever has nothing to be measured from, so it adds no motion.
    if (counts_as_motion && primary_seen_) primary_motion_ += to - primary_position_;
    primary_position_ = to;
    primary_seen_ = true;
}

bool Input::known(std::string_view name, std::string& canonical) const {
    if (auto k = canonical_key_name(name)) {
        canonical = *k;
        return true;
    }
    std::string n(name);
    // Polling repeats every frame, so each unknown name is logged once; the set is mutable because
    // the const key queries come through here.
    if (warned_keys_.insert(n).second) Log::warning("input: unknown key name \"" + n + "\"");
    return false;
}

void Input::apply(const InputEvent& e) {
    std::string k;
    switch (e.kind) {
        case InputEventKind::FingerDown: {
            if (live_touch(e.finger)) return;  // already down; the dispatcher ignores it too
            touches_.push_back({e.finger, e.position, {}, TouchPhase::Began});
            // Runs parallel to touches_: the same index must mean the same touch in both.
            touch_origins_.push_back(e.position);
            if (e.finger == 0) {
                primary_down_ = primary_held_ = true;
                move_primary(e.position, false);
            }
            break;
        }
        case InputEventKind::FingerMove:
        case InputEventKind::FingerUp: {
            Touch* t = live_touch(e.finger);
            if (t) {
                t->position = e.position;
                // Measured from the frame's origin, not added up: from x 10 by way of 14 to 20
                // gives 10. The pointer's offset in touches_ is the index of the origin.
                t->delta = e.position - touch_origins_[size_t(t - touches_.data())];
                // A move leaves Began in place so pollers still see the landing, but an up
                // overwrites it: a tap within one frame shows only Ended.
                if (e.kind == InputEventKind::FingerUp)
                    t->phase = TouchPhase::Ended;
                else if (t->phase != TouchPhase::Began)
                    t->phase = TouchPhase::Moved;
            }
            if (e.finger != 0) break;
            // An up without a live touch, such as one after a cancel, must not raise primary_up_.
            if (!t && e.kind == InputEventKind::FingerUp) break;
            move_primary(e.position, true);  // with no touch down, the mouse hovering
            if (e.kind == InputEventKind::FingerUp) {
                primary_up_ = true;
                primary_held_ = false;
            }
            break;
        }
        case InputEventKind::FingerCancel: {
            // A cancel carries no position, so the touch and the primary pointer stay where they
            // were.
            if (Touch* t = live_touch(e.finger)) {
                t->phase = TouchPhase::Canceled;
                if (e.finger == 0) {
                    primary_up_ = true;
                    primary_held_ = false;
                }
            }
            break;
        }
        case InputEventKind::KeyDown:
            // Only a key that was not held makes an edge, so repeated KeyDowns give one press.
            if (known(e.text, k) && held_keys_.insert(k).second) pressed_keys_.insert(k);
            break;
        case InputEventKind::KeyUp:
            if (known(e.text, k) && held_keys_.erase(k)) released_keys_.insert(k);
            break;
        case InputEventKind::Text:
            typed_ += e.text;
            break;
        case InputEventKind::Acceleration:
            acceleration_ = e.acceleration;
            break;
        case InputEventKind::FocusLost:
            focused_ = false;
            break;
        case InputEventKind::FocusGained:
            focused_ = true;
            break;
    }
}

void Input::apply_queued() {
    frame_events_ = std::move(queue_);
    queue_.clear();
    // The observer gets the events before any of them changes the state.
    if (observer_) observer_->on_frame_input(frame_events_);
    for (const InputEvent& e : frame_events_) apply(e);
}

void Input::dispatch() {
    Scene& scene = engine_.scene();
    GameObject& root = *scene.root();
    double now = engine_.clock().time();
    // Taken into a local, so the list being walked does not change if a handler queues input; that
    // goes to queue_ for the next frame.
    auto events = std::move(frame_events_);
    frame_events_.clear();
    auto skip = superseded_moves(events);
    for (size_t i = 0; i < events.size(); ++i) {
        if (skip[i]) continue;
        const InputEvent& e = events[i];
        switch (e.kind) {
            case InputEventKind::FingerDown: {
                // One raycast, made before any handler runs, serves both the pointers and the
                // gestures.
                GameObject* hit = raycast_tree(root, e.position);
                pointers_.finger_down(e.finger, e.position, hit);
                gestures_.finger_down(scene, e.finger, e.position, now, hit);
                break;
            }
            case InputEventKind::FingerMove:
                pointers_.finger_move(root, e.finger, e.position);
                gestures_.finger_move(e.finger, e.position);
                break;
            case InputEventKind::FingerUp:
                pointers_.finger_up(root, e.finger, e.position, false);
                gestures_.finger_up(e.finger, e.position, false);
                break;
            case InputEventKind::FingerCancel:
                pointers_.finger_up(root, e.finger, {}, true);
                gestures_.finger_up(e.finger, {}, true);
                break;
            case InputEventKind::FocusLost:
            case InputEventKind::FocusGained: {
                bool gained = e.kind == InputEventKind::FocusGained;
                // Compared with what was last broadcast, since focused_ already holds the frame's
                // final value. Lost then gained in one frame leaves focused_ true, yet both
                // changes go out.
                if (announced_focus_ == gained) break;  // a repeat tells the game nothing
                announced_focus_ = gained;
                scene.broadcast_focus(gained);
                break;
            }
            default:
                break;
        }
    }
    gestures_.settle();
}

void Input::end_frame() {
    // Only edges and per-frame sums are cleared; held_keys_ and primary_held_ last until the
    // release.
    pressed_keys_.clear();
    released_keys_.clear();
    typed_.clear();
    primary_down_ = primary_up_ = false;
    primary_motion_ = {};
    std::vector<Touch> kept;
    for (Touch t : touches_) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.delta = {};
        kept.push_back(t);
    }
    touches_ = std::move(kept);
    // Rebuilt in the order of the kept touches, which restores the matching indices and makes the
    // next frame's deltas start here.
    touch_origins_.clear();
    for (const Touch& t : touches_) touch_origins_.push_back(t.position);
}

bool Input::key(std::string_view name) const {
    std::string k;
    return known(name, k) && held_keys_.count(k);
}

bool Input::key_down(std::string_view name) const {
    std::string k;
    return known(name, k) && pressed_keys_.count(k);
}

bool Input::key_up(std::string_view name) const {
    std::string k;
    return known(name, k) && released_keys_.count(k);
}

GameObject* Input::raycast(Vec2 screen_point) const {
    return raycast_tree(*engine_.scene().root(), screen_point);
}

bool Input::is_over_control(Vec2 screen_point) const {
    for (GameObject* o = raycast(screen_point); o; o = o->parent())
        for (const auto& c : o->components()) {
            // PointerControl is a separate base beside Component, hence the dynamic_cast; it gives
            // null for other components. A control that is disabled or refuses the pointer does
            // not stop the walk, so an ancestor can still answer.
            auto* control = dynamic_cast<const PointerControl*>(c.get());
            if (control && c->is_active_and_enabled() && control->accepts_pointer()) return true;
        }
    return false;
}

}  // namespace wz
