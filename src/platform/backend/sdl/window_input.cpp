// Event mapping for the desktop window: mouse and touch to fingers through the letter-box, keys
// to held fingers, tilt and the back key, the wheel to a pinch, and the window's focus to the
// app's.
#include "platform/backend/sdl/window_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/backend/sdl/window_overlay.h"
#include "platform/input/input.h"

namespace wz {
namespace {

constexpr int kMouseFinger = 0;  // the engine's primary finger
constexpr int64_t kMouseKey = 0;
constexpr int kFirstPinchFinger = 0;
constexpr int kSecondPinchFinger = 1;

bool is_digit_key(int32_t code) {
    return code >= SDLK_0 && code <= SDLK_9;
}

// The digit row by position, so the finger keys sit where the help says on any layout.
int32_t keycode_of(const SDL_Keysym& key) {
    SDL_Scancode sc = key.scancode;
    if (sc == SDL_SCANCODE_0) return SDLK_0;
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return SDLK_1 + (sc - SDL_SCANCODE_1);
    return key.sym;
}

bool is_hold(WindowAction a) {
    return a == WindowAction::HoldFinger1 || a == WindowAction::HoldFinger2 ||
           a == WindowAction::HoldFinger3;
}

bool is_pose(WindowAction a) {
    return a == WindowAction::UpsideDown || a == WindowAction::FaceDown ||
           a == WindowAction::FaceUp;
}

bool is_tilt(WindowAction a) {
    return a == WindowAction::TiltLeft || a == WindowAction::TiltRight ||
           a == WindowAction::TiltForward || a == WindowAction::TiltBack;
}

Vec3 pose_vector(WindowAction a) {
    switch (a) {
        case WindowAction::UpsideDown:
            return kUpsideDown;
        case WindowAction::FaceDown:
            return kFaceDown;
        default:
            return kFaceUp;
    }
}

}  // namespace

// ---- the letter-box ----

WindowView::WindowView(Vec2 window_size, Vec2 output_size, Vec2 logical_size)
    : window_{std::max(window_size.x, 1.f), std::max(window_size.y, 1.f)},
      output_{std::max(output_size.x, 1.f), std::max(output_size.y, 1.f)},
      logical_{std::max(logical_size.x, 1.f), std::max(logical_size.y, 1.f)} {
    // Rounded exactly as SdlRenderer rounds the rectangle it presents the canvas in.
    float scale = std::min(output_.x / logical_.x, output_.y / logical_.y);
    screen_ = {float(std::lround((output_.x - logical_.x * scale) / 2)),
               float(std::lround((output_.y - logical_.y * scale) / 2)),
               std::max(1.f, float(std::lround(logical_.x * scale))),
               std::max(1.f, float(std::lround(logical_.y * scale)))};
}

float WindowView::logical_per_point() const {
    return output_.x / window_.x * logical_.x / screen_.w;
}

Vec2 WindowView::unclamped(Vec2 window_point) const {
    Vec2 pixel{window_point.x * output_.x / window_.x, window_point.y * output_.y / window_.y};
    float x = (pixel.x - screen_.x) * logical_.x / screen_.w;
    float down = (pixel.y - screen_.y) * logical_.y / screen_.h;
    return {x, logical_.y - down};
}

std::optional<Vec2> WindowView::to_logical(Vec2 window_point) const {
    Vec2 p = unclamped(window_point);
    if (p.x < 0 || p.x >= logical_.x || p.y <= 0 || p.y > logical_.y) return std::nullopt;
    return p;
}

Vec2 WindowView::to_logical_clamped(Vec2 window_point) const {
    Vec2 p = unclamped(window_point);
    return {std::clamp(p.x, 0.f, logical_.x), std::clamp(p.y, 0.f, logical_.y)};
}

// ---- key names ----

std::optional<std::string> engine_key_name(int32_t code) {
    if (code >= SDLK_a && code <= SDLK_z) return std::string(1, char('A' + (code - SDLK_a)));
    if (is_digit_key(code)) return std::string(1, char('0' + (code - SDLK_0)));
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return std::string(1, char('1' + (code - SDLK_KP_1)));
    if (code == SDLK_KP_0) return "0";
    if (code >= SDLK_F1 && code <= SDLK_F12) return "F" + std::to_string(1 + code - SDLK_F1);
    switch (code) {
        case SDLK_SPACE:
            return "Space";
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Return";
        case SDLK_BACKSPACE:
            return "Backspace";
        case SDLK_TAB:
            return "Tab";
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return "Shift";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        default:
            return std::nullopt;
    }
}

// ---- fingers ----

WindowInput::Finger* WindowInput::find(Source source, int64_t key) {
    for (Finger& f : fingers_)
        if (f.source == source && f.key == key) return &f;
    return nullptr;
}

int WindowInput::take_id(int preferred) const {
    auto used = [&](int id) {
        return std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const Finger& f) { return f.id == id; });
    };
    if (!used(preferred)) return preferred;
    int id = 1;
    while (used(id)) ++id;
    return id;
}

void WindowInput::put_down(Source source, int64_t key, int preferred_id, Vec2 at,
                           std::vector<InputEvent>& out) {
    int id = take_id(preferred_id);
    fingers_.push_back({source, key, id, at});
    out.push_back(InputEvent::finger_down(id, at));
}

void WindowInput::lift(Source source, int64_t key, std::optional<Vec2> at,
                       std::vector<InputEvent>& out) {
    Finger* f = find(source, key);
    if (!f) return;
    out.push_back(InputEvent::finger_up(f->id, at.value_or(f->position)));
    fingers_.erase(fingers_.begin() + (f - fingers_.data()));
}

std::map<int, Vec2> WindowInput::fingers_down() const {
    std::map<int, Vec2> down;
    for (const Finger& f : fingers_) down[f.id] = f.position;
    return down;
}

// ---- events ----

std::vector<InputEvent> WindowInput::handle(const SDL_Event& e) {
    std::vector<InputEvent> out;
    // SDL types a key's character in the event right after its key-down.
    std::string swallow = std::exchange(swallow_text_, {});
    switch (e.type) {
        case SDL_MOUSEMOTION:
            mouse_motion(e, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
            mouse_button(e, true, out);
            break;
        case SDL_MOUSEBUTTONUP:
            mouse_button(e, false, out);
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID && !away()) {
                float notches = e.wheel.preciseY;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                pinch_notches_ += notches;
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            touch(e, out);
            break;
        case SDL_KEYDOWN:
            key(e, true, out);
            break;
        case SDL_KEYUP:
            key(e, false, out);
            break;
        case SDL_TEXTINPUT:
            if (!away() && swallow != e.text.text) out.push_back(InputEvent::typed(e.text.text));
            break;
        case SDL_WINDOWEVENT:
            window_event(e, out);
            break;
        default:
            break;
    }
    return out;
}

void WindowInput::mouse_motion(const SDL_Event& e, std::vector<InputEvent>& out) {
    // Touches arrive as themselves too; the copies SDL makes of them for the mouse would be a
    // second finger.
    if (e.motion.which == SDL_TOUCH_MOUSEID) return;
    mouse_ = Vec2(float(e.motion.x), float(e.motion.y));
    if (turn_from_) {
        turn_to(*mouse_);
        return;
    }
    if (Finger* f = find(Source::Mouse, kMouseKey)) {
        f->position = view_.to_logical_clamped(*mouse_);
        out.push_back(InputEvent::finger_move(f->id, f->position));
        return;
    }
    // Hovering is finger 0's, so not while a touch or a pinch has that id.
    if (away() || take_id(kMouseFinger) != kMouseFinger) return;
    if (auto p = view_.to_logical(*mouse_))
        out.push_back(InputEvent::finger_move(kMouseFinger, *p));
}

void WindowInput::turn_to(Vec2 window_point) {
    Vec2 moved = (window_point - *turn_from_) * view_.logical_per_point();
    Vec2 half_screen = view_.logical_size() * 0.5f;
    // Window points run down the screen; the mouse moved up tips the top edge away.
    turn_ = {std::clamp(-moved.y / half_screen.y * kTurnMaxPitch, -kTurnMaxPitch, kTurnMaxPitch),
             std::clamp(moved.x / half_screen.x * kTurnMaxRoll, -kTurnMaxRoll, kTurnMaxRoll)};
}

std::optional<Vec2> WindowInput::turn() const {
    if (!turn_from_) return std::nullopt;
    return turn_;
}

void WindowInput::mouse_button(const SDL_Event& e, bool down, std::vector<InputEvent>& out) {
    if (e.button.which == SDL_TOUCH_MOUSEID) return;
    Vec2 at{float(e.button.x), float(e.button.y)};
    if (e.button.button == SDL_BUTTON_RIGHT) {
        mouse_ = at;
        if (!down) {
            turn_from_.reset();
        } else if (!away() && !turn_from_) {
            turn_from_ = at;
            turn_ = {};
        }
        return;
    }
    if (e.button.button != SDL_BUTTON_LEFT) return;
    mouse_ = at;
    if (down && keys_shown_) {
        keys_shown_ = false;  // the click that puts the table away touches nothing beneath
        return;
    }
    if (!down) {
        lift(Source::Mouse, kMouseKey, view_.to_logical_clamped(*mouse_), out);
        return;
    }
    if (find(Source::Mouse, kMouseKey)) return;
    auto p = view_.to_logical(*mouse_);
    if (!p) return;  // a click on the bars is not on the phone
    bool was_away = away();
    has_focus_ = true;
    minimised_ = false;
    // A click that brings the window forward can arrive before the focus does.
    if (was_away) out.push_back(InputEvent::focus(true));
    put_down(Source::Mouse, kMouseKey, kMouseFinger, *p, out);
}

void WindowInput::touch(const SDL_Event& e, std::vector<InputEvent>& out) {
    Vec2 window_point{e.tfinger.x * view_.window_size().x, e.tfinger.y * view_.window_size().y};
    int64_t key = int64_t(e.tfinger.fingerId);
    if (e.type == SDL_FINGERUP) {
        lift(Source::Touch, key, view_.to_logical_clamped(window_point), out);
        return;
    }
    if (Finger* f = find(Source::Touch, key)) {
        f->position = view_.to_logical_clamped(window_point);
        out.push_back(InputEvent::finger_move(f->id, f->position));
        return;
    }
    if (e.type != SDL_FINGERDOWN) return;
    if (keys_shown_) {
        keys_shown_ = false;
        return;
    }
    auto p = view_.to_logical(window_point);
    if (!p) return;
    bool was_away = away();
    has_focus_ = true;
    minimised_ = false;
    if (was_away) out.push_back(InputEvent::focus(true));
    // The first touch is finger 0, as on a phone, unless the mouse holds it.
    put_down(Source::Touch, key, kMouseFinger, *p, out);
}

void WindowInput::key(const SDL_Event& e, bool down, std::vector<InputEvent>& out) {
    if (down && (e.key.repeat || away())) return;
    int32_t code = keycode_of(e.key.keysym);
    const KeyHelp* binding = window_key_binding(code);
    WindowAction action = binding ? binding->action : WindowAction::Keys;
    std::optional<std::string> name = engine_key_name(code);
    if (!down) {
        // Whatever the key started ends with it, even if a text field took the keyboard
        // meanwhile and the key now means something else.
        if (is_hold(action)) lift(Source::Hold, int64_t(action), std::nullopt, out);
        if (name && game_keys_held_.erase(*name)) out.push_back(InputEvent::key_up(*name));
        tilts_held_.erase(action);
        std::erase(poses_held_, action);
        if (action == WindowAction::Shake) shaking_ = false;
        return;
    }
    if (action == WindowAction::Mark) {
        mark_ = true;
        return;
    }
    if (action == WindowAction::ShowKeys || (keys_shown_ && action == WindowAction::Back)) {
        keys_shown_ = action == WindowAction::ShowKeys && !keys_shown_;
        return;
    }
    if (is_hold(action) && typing_ && is_digit_key(code)) action = WindowAction::Keys;
    if (is_hold(action)) {
        hold_finger(action, out);
        if (name && is_digit_key(code)) swallow_text_ = *name;
    } else if (is_tilt(action)) {
        tilts_held_.insert(action);
    } else if (is_pose(action)) {
        std::erase(poses_held_, action);
        poses_held_.push_back(action);
    } else if (action == WindowAction::Shake) {
        if (!shaking_) shake_positive_ = true;
        shaking_ = true;
    } else if (action == WindowAction::Toss) {
        toss_frames_ = kTossFrames;
    } else if (name && game_keys_held_.insert(*name).second) {
        out.push_back(InputEvent::key_down(*name));  // the game's keys and the back key
    }
}

void WindowInput::hold_finger(WindowAction action, std::vector<InputEvent>& out) {
    int64_t key = int64_t(action);
    if (find(Source::Hold, key) || !mouse_) return;
    // With the button down the key takes the mouse's own finger over where it is, so a drag
    // stays held (the dragged thing does not see a release) while the mouse does something
    // else; the finger comes up with the key.
    if (Finger* mouse = find(Source::Mouse, kMouseKey)) {
        mouse->source = Source::Hold;
        mouse->key = key;
        return;
    }
    auto p = view_.to_logical(*mouse_);
    if (!p) return;
    constexpr int kFirstHeldFinger = 1, kSecondHeldFinger = 2, kThirdHeldFinger = 3;
    const int finger = action == WindowAction::HoldFinger1   ? kFirstHeldFinger
                       : action == WindowAction::HoldFinger2 ? kSecondHeldFinger
                                                             : kThirdHeldFinger;
    put_down(Source::Hold, key, finger, *p, out);
}

void WindowInput::window_event(const SDL_Event& e, std::vector<InputEvent>& out) {
    bool was_away = away();
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            has_focus_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            has_focus_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            break;
        default:
            return;
    }
    if (away() == was_away) return;
    if (away()) leave(out);
    out.push_back(InputEvent::focus(!away()));
}

// A phone app sent to the background loses its touches, and keys held then would never be
// seen coming up.
void WindowInput::leave(std::vector<InputEvent>& out) {
    for (const Finger& f : fingers_) out.push_back(InputEvent::finger_cancel(f.id));
    fingers_.clear();
    pinch_notches_ = 0;
    for (const std::string& name : game_keys_held_) out.push_back(InputEvent::key_up(name));
    game_keys_held_.clear();
    tilts_held_.clear();
    poses_held_.clear();
    shaking_ = false;
    toss_frames_ = 0;
    turn_from_.reset();
}

// ---- once a frame ----

Vec3 WindowInput::acceleration() const {
    if (toss_frames_ > 0) return kTossAcceleration;
    if (shaking_) return {shake_positive_ ? kShakeAcceleration : -kShakeAcceleration, 0, 0};
    // Tipped over about the screen's width, then spun in the plane the player looks at, so the
    // mouse moved sideways always turns the phone as the player sees it.
    if (turn_from_ && turn_ != Vec2{}) return gravity_for_turn({turn_.x, turn_.y});
    auto held = [&](WindowAction a) { return tilts_held_.count(a) ? 1.f : 0.f; };
    if (!poses_held_.empty()) {
        // Upside down with an arrow held leans the turned phone that way, a pose some levels
        // ask for (turned over and tipped back) that no single key gives.
        if (poses_held_.back() == WindowAction::UpsideDown) {
            float lx = (held(WindowAction::TiltRight) - held(WindowAction::TiltLeft)) * kUpsideDownLean;
            float lz = (held(WindowAction::TiltBack) - held(WindowAction::TiltForward)) * kUpsideDownLean;
            if (lx != 0 || lz != 0) {
                float rest = std::max(0.f, 1 - lx * lx - lz * lz);
                return {lx, std::sqrt(rest), lz};
            }
        }
        return pose_vector(poses_held_.back());
    }
    float x = (held(WindowAction::TiltRight) - held(WindowAction::TiltLeft)) * kTiltAmount;
    // Tipping the top edge away turns the screen up, towards the reading of a phone lying flat.
    float z = (held(WindowAction::TiltBack) - held(WindowAction::TiltForward)) * kTiltAmount;
    if (x == 0 && z == 0) return kUprightAcceleration;
    float rest = 1 - x * x - z * z;
    if (rest >= 0) return {x, -std::sqrt(rest), z};
    // Both ways at once: lying on a corner, still one g in all.
    float length = std::sqrt(x * x + z * z);
    return {x / length, 0, z / length};
}

void WindowInput::lift_pinch(std::vector<InputEvent>& out) {
    lift(Source::Pinch, kFirstPinchFinger, std::nullopt, out);
    lift(Source::Pinch, kSecondPinchFinger, std::nullopt, out);
    pinch_notches_ = 0;
}

std::vector<InputEvent> WindowInput::end_of_frame() {
    std::vector<InputEvent> out;
    Vec3 a = acceleration();
    if (a != sent_acceleration_.value_or(kUprightAcceleration)) out.push_back(InputEvent::tilt(a));
    sent_acceleration_ = a;
    if (shaking_) shake_positive_ = !shake_positive_;
    if (toss_frames_ > 0) --toss_frames_;

    const float width = view_.logical_size().x;
    const float max_span = std::max(width, kPinchStartSpan);
    // Both fingers stay on the screen: the centre gives way near an edge.
    auto place = [&] {
        float half = pinch_span_ / 2;
        float cx =
            width > pinch_span_ ? std::clamp(pinch_centre_.x, half, width - half) : width / 2;
        return std::pair{Vec2{cx - half, pinch_centre_.y}, Vec2{cx + half, pinch_centre_.y}};
    };
    Finger* first = find(Source::Pinch, kFirstPinchFinger);
    Finger* second = find(Source::Pinch, kSecondPinchFinger);
    if (!first || !second) {
        if (pinch_notches_ == 0 || away() || !mouse_) {
            pinch_notches_ = 0;
            return out;
        }
        auto centre = view_.to_logical(*mouse_);
        if (!centre) {
            pinch_notches_ = 0;
            return out;
        }
        // Down at the starting span this frame; the notches move them in the next, so the
        // pinch measures its scale from where the fingers landed.
        pinch_centre_ = *centre;
        pinch_span_ = kPinchStartSpan;
        pinch_idle_frames_ = 0;
        auto [left, right] = place();
        put_down(Source::Pinch, kFirstPinchFinger, kMouseFinger, left, out);
        put_down(Source::Pinch, kSecondPinchFinger, kMouseFinger, right, out);
        return out;
    }
    if (pinch_notches_ != 0) {
        pinch_span_ = std::clamp(pinch_span_ * std::pow(kPinchStepFactor, pinch_notches_),
                                 kPinchMinSpan, max_span);
        pinch_notches_ = 0;
        pinch_idle_frames_ = 0;
        auto [left, right] = place();
        first->position = left;
        second->position = right;
        out.push_back(InputEvent::finger_move(first->id, left));
        out.push_back(InputEvent::finger_move(second->id, right));
    } else if (++pinch_idle_frames_ >= kPinchIdleFrames) {
        lift_pinch(out);
    }
    return out;
}

}  // namespace wz
