// Input: fingers, keys, the accelerometer and app focus, and their dispatch to the scene.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/base/math.h"
#include "platform/input/gesture_router.h"
#include "platform/input/input_event.h"
#include "platform/input/pointer_dispatch.h"

namespace wz {

class Engine;
class GameObject;

// The reading of a phone held upright in portrait, before any tilt arrives.
constexpr Vec3 kUprightAcceleration{0, -1, 0};
// The desktop "Mouse Y" axis: vertical pointer movement in pixels times this.
constexpr float kMouseAxisScale = 0.1f;

// Sees every frame's input as the frame takes it, in order: what a recording of a session writes.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    // Once a frame, also when nothing arrived.
    virtual void on_frame_input(const std::vector<InputEvent>& events) = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger = 0;
    Vec2 position;
    Vec2 delta;  // since the end of the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Events queued during a frame wait for the next one. apply_queued() takes them in order and
// updates what the polling calls answer; dispatch() then sends pointer events, feeds gestures
// and broadcasts focus changes, event by event, with a finger's moves in one frame merged into
// one; end_frame() clears the edges. Polling answers are the state after all of this frame's
// events: a finger that came up this frame still counts among the touches, with phase Ended.
class Input {
public:
    explicit Input(Engine& engine);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    void queue(InputEvent event);
    // Null to stop; the observer must outlive its registration.
    void set_observer(InputObserver* observer) { observer_ = observer; }

    // Frame phases, in the order the engine runs them.
    void apply_queued();
    void dispatch();
    void end_frame();

    // Keys by the names in keys.h (any case). Edges are true only in the frame they happened.
    bool key(std::string_view name) const;
    bool key_down(std::string_view name) const;
    bool key_up(std::string_view name) const;
    // UTF-8 typed this frame.
    const std::string& typed_text() const { return typed_; }

    Vec3 acceleration() const { return acceleration_; }
    bool focused() const { return focused_; }

    // Fingers down, plus those that came up or were cancelled this frame, in the order they
    // went down.
    int touch_count() const { return int(touches_.size()); }
    const Touch& touch(int i) const { return touches_.at(size_t(i)); }
    const Touch* find_touch(int finger) const;

    // Finger 0: the mouse or the first touch.
    bool primary_down() const { return primary_down_; }
    bool primary_up() const { return primary_up_; }
    bool primary_held() const { return primary_held_; }
    Vec2 primary_position() const { return primary_position_; }
    // Vertical movement of the primary pointer this frame, in pixels times kMouseAxisScale; the
    // jump of a finger landing somewhere new is not movement.
    float mouse_y_axis() const { return primary_motion_.y * kMouseAxisScale; }

    // The topmost raycast-target object under a screen point, as a finger going down there
    // would hit it; null when nothing catches it.
    GameObject* raycast(Vec2 screen_point) const;
    // Whether the topmost hit there is, or is inside, a control that accepts the pointer.
    bool is_over_control(Vec2 screen_point) const;

    const PointerDispatcher& pointers() const { return pointers_; }

private:
    void apply(const InputEvent& e);
    void move_primary(Vec2 to, bool counts_as_motion);
    Touch* live_touch(int finger);
    bool known(std::string_view name, std::string& canonical) const;

    Engine& engine_;
    InputObserver* observer_ = nullptr;
    std::vector<InputEvent> queue_;
    std::vector<InputEvent> frame_events_;

    std::unordered_set<std::string> held_keys_, pressed_keys_, released_keys_;
    mutable std::unordered_set<std::string> warned_keys_;
    std::string typed_;
    Vec3 acceleration_ = kUprightAcceleration;
    bool focused_ = true;
    bool announced_focus_ = true;  // what the components last heard

    std::vector<Touch> touches_;
    std::vector<Vec2> touch_origins_;  // each touch's position at the start of the frame
    bool primary_down_ = false, primary_up_ = false, primary_held_ = false;
    bool primary_seen_ = false;
    Vec2 primary_position_;
    Vec2 primary_motion_;

    PointerDispatcher pointers_;
    GestureRouter gestures_;
};

}  // namespace wz
