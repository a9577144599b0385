// Per-finger routing of pointer events to the scene, the way a UI event system does it.
#pragma once

#include <map>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/scene/pointer_event.h"

namespace wz {

class GameObject;

// A drag begins once the finger is further than this from where it went down, so a tap with a
// shaky finger stays a tap.
constexpr float kDragThreshold = 10.f;

// Each finger on its own: on down, the hit's nearest handler of downs (or else of clicks)
// becomes the press target and its nearest handler of drags the drag target; enter and exit
// follow the finger over objects (each object on the hovered chain hears its own); the drag
// begins past kDragThreshold; on release the press target hears up, and click when the
// release point's click handler is the press target. A drag that starts on some other object
// than the press target takes the press away: up at once and no click. Touch style: on
// release, everything hovered hears exit.
class PointerDispatcher {
public:
    // `hit` is the raycast at `position`, done once by the caller and shared with gestures.
    void finger_down(int finger, Vec2 position, GameObject* hit);
    void finger_move(GameObject& root, int finger, Vec2 position);
    void finger_up(GameObject& root, int finger, Vec2 position, bool cancelled);
    Vec2 last_position(int finger) const;

    // The press target of a finger that is down, or null.
    GameObject* press_target(int finger) const;
    bool dragging(int finger) const;

private:
    struct Pointer {
        bool down = false;
        Vec2 position;
        Vec2 press_position;
        Ref<GameObject> press;
        Ref<GameObject> drag;
        bool dragging = false;
        bool eligible_for_click = false;
        std::vector<Ref<GameObject>> hovered;  // the hit first, then its ancestors
    };

    PointerEvent make_event(int finger, const Pointer& p, Vec2 position) const;
    void update_hover(Pointer& p, GameObject* hit, const PointerEvent& base);
    void exit_all(Pointer& p, const PointerEvent& base);

    std::map<int, Pointer> pointers_;
};

}  // namespace wz
