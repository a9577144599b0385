// A phone on a desktop: turns SDL's mouse, touch, wheel, keyboard and window events into the
// fingers, keys, tilt and focus changes the engine's input takes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/sdl/window_keys.h"
#include "platform/base/math.h"
#include "platform/input/input_event.h"

union SDL_Event;

namespace wz {

// Where the logical screen sits in the window: scaled to fit and centred, with bars on the
// sides that do not fit. It is the same rectangle SdlRenderer letter-boxes its canvas into, so
// a click lands on what the player sees under the pointer.
class WindowView {
public:
    static constexpr Vec2 kStandardScreen{750, 1334};

    WindowView() = default;
    // Window points (what mouse events report) and output pixels (what the renderer draws)
    // differ on high-density displays.
    WindowView(Vec2 window_size, Vec2 output_size, Vec2 logical_size);

    // Logical units per window point: how far a mouse movement goes on the screen.
    float logical_per_point() const;

    // The logical point under a window point, y up from the bottom of the screen; nothing when
    // the point is in the bars or outside the window.
    std::optional<Vec2> to_logical(Vec2 window_point) const;
    // The same, pulled onto the screen's nearest edge: where a finger dragged past it stays.
    Vec2 to_logical_clamped(Vec2 window_point) const;

    Vec2 window_size() const { return window_; }
    Vec2 logical_size() const { return logical_; }
    // The logical screen in output pixels, y down, as the renderer places it.
    Rect screen_in_output() const { return screen_; }

private:
    Vec2 unclamped(Vec2 window_point) const;

    // By default the standard phone shown at its own size.
    Vec2 window_{kStandardScreen};
    Vec2 output_{kStandardScreen};
    Vec2 logical_{kStandardScreen};
    Rect screen_{0, 0, kStandardScreen.x, kStandardScreen.y};
};

// What a phone held upright measures, and what the tilt keys make of it.
constexpr float kTiltAmount = 0.8f;  // the sideways or forward part of gravity while tilted
constexpr Vec3 kUpsideDown{0, 1, 0};
// How far an arrow leans the phone while it is held upside down: little enough that it still
// reads as upside down (y 0.8), enough to tip it (0.6 of gravity sideways or back).
constexpr float kUpsideDownLean = 0.6f;
constexpr Vec3 kFaceDown{0, 0, 1};
constexpr Vec3 kFaceUp{0, 0, -1};
constexpr float kShakeAcceleration = 6.f;  // in g, flipping sign every frame
// A toss: the flick that throws the phone up off the palm pushes it towards its top edge and
// its back at once, harder than gravity alone (1.5 g); the reading lasts a few frames, as the
// flick does, and then the phone is back in the hand, whatever else is held.
constexpr Vec3 kTossAcceleration{0, 1.2f, 0.9f};
constexpr int kTossFrames = 6;
// The right mouse button turns the phone: the mouse moved up by half the screen's height tips
// the top edge away until the phone is upside down (180 degrees, also the furthest it goes),
// and moved sideways by half the screen's width rolls it onto its side (90, also the limit).
constexpr float kTurnMaxPitch = 180.f;
constexpr float kTurnMaxRoll = 90.f;
// The wheel pinch: its fingers land this far apart, move by this factor per wheel notch, stay
// within these spans, and lift after this many frames without a notch.
constexpr float kPinchStartSpan = 200.f;
constexpr float kPinchStepFactor = 1.1f;
constexpr float kPinchMinSpan = 24.f;
constexpr int kPinchIdleFrames = 20;

// Keeps what a phone would know (which fingers are down, which tilt keys are held, whether the
// app is in front) and answers each SDL event with the engine events it stands for. Pure: it
// never asks SDL anything, so tests feed it events they build.
class WindowInput {
public:
    WindowInput() = default;

    // The window's current geometry (until the first call, the standard phone at its own size).
    void set_view(const WindowView& view) { view_ = view; }
    const WindowView& view() const { return view_; }
    // While a text field has the keyboard the digit keys type instead of holding fingers.
    void set_typing(bool typing) { typing_ = typing; }
    // Where the mouse is before it first moves, in window points.
    void set_mouse_position(Vec2 window_point) { mouse_ = window_point; }

    // The engine events one SDL event stands for, in order (often none).
    std::vector<InputEvent> handle(const SDL_Event& event);
    // Once per frame, after the frame's SDL events: the accelerometer when it changed (every
    // frame while shaking) and the wheel pinch's fingers.
    std::vector<InputEvent> end_of_frame();

    // The accelerometer reading the held keys, or the mouse turning the phone, stand for.
    Vec3 acceleration() const;
    // The phone's turn under the right mouse button, in degrees: x the pitch (positive tips
    // the top edge away), y the roll (positive lowers the right edge); nothing when not turning.
    std::optional<Vec2> turn() const;

    // The key table drawn over the game. While it shows, the click or key that hides it goes
    // no further.
    bool keys_shown() const { return keys_shown_; }
    // Whether the mark key was pressed since the last call.
    bool take_mark() { return std::exchange(mark_, false); }
    void show_keys(bool shown) { keys_shown_ = shown; }
    // Whether the app is away (window unfocused or minimised).
    bool away() const { return minimised_ || !has_focus_; }
    // Logical positions of the fingers down now, by finger id.
    std::map<int, Vec2> fingers_down() const;

private:
    enum class Source { Mouse, Touch, Hold, Pinch };
    struct Finger {
        Source source;
        int64_t key;  // the SDL touch id, the held action, or the pinch finger's index
        int id;
        Vec2 position;
    };

    void mouse_button(const SDL_Event& e, bool down, std::vector<InputEvent>& out);
    void mouse_motion(const SDL_Event& e, std::vector<InputEvent>& out);
    void turn_to(Vec2 window_point);
    void touch(const SDL_Event& e, std::vector<InputEvent>& out);
    void key(const SDL_Event& e, bool down, std::vector<InputEvent>& out);
    void window_event(const SDL_Event& e, std::vector<InputEvent>& out);
    void hold_finger(WindowAction action, std::vector<InputEvent>& out);
    void lift_pinch(std::vector<InputEvent>& out);
    void leave(std::vector<InputEvent>& out);

    Finger* find(Source source, int64_t key);
    int take_id(int preferred) const;
    void put_down(Source source, int64_t key, int preferred_id, Vec2 at,
                  std::vector<InputEvent>& out);
    void lift(Source source, int64_t key, std::optional<Vec2> at, std::vector<InputEvent>& out);

    WindowView view_;
    bool typing_ = false;
    std::optional<Vec2> mouse_;  // window points
    std::vector<Finger> fingers_;

    std::set<WindowAction> tilts_held_;
    std::vector<WindowAction> poses_held_;  // in the order pressed; the last one shows
    bool shaking_ = false;
    bool shake_positive_ = true;
    int toss_frames_ = 0;  // frames the toss still reads
    std::optional<Vec3> sent_acceleration_;

    std::optional<Vec2> turn_from_;  // window point where the right button went down
    Vec2 turn_;                      // pitch, roll in degrees
    bool keys_shown_ = false;
    bool mark_ = false;

    float pinch_notches_ = 0;
    float pinch_span_ = kPinchStartSpan;
    Vec2 pinch_centre_;
    int pinch_idle_frames_ = 0;

    std::set<std::string> game_keys_held_;
    std::string swallow_text_;  // the character SDL types for a key the window took

    bool has_focus_ = true;
    bool minimised_ = false;
};

// The engine's name for an SDL key the game may read (letters, digits, Space, Return, ...), or
// nothing for keys the engine does not know.
std::optional<std::string> engine_key_name(int32_t keycode);

}  // namespace wz
