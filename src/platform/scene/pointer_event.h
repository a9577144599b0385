// What a pointer (finger or mouse) event tells the component that receives it.
#pragma once

#include <cstdint>

#include "platform/base/handle.h"
#include "platform/base/math.h"

namespace wz {

class GameObject;

enum PointerEventKind : uint32_t {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kPointerEnter = 1u << 3,
    kPointerExit = 1u << 4,
    kBeginDrag = 1u << 5,
    kDrag = 1u << 6,
    kEndDrag = 1u << 7,
};
using PointerEventMask = uint32_t;

struct PointerEvent {
    int finger = 0;          // 0 is the mouse or the first touch
    Vec2 position;           // screen pixels, y up
    Vec2 delta;              // movement since the previous event of this finger
    Vec2 press_position;     // where the finger went down
    Ref<GameObject> pressed;  // the object that took the press, if any
    bool used = false;       // a receiver may mark the event handled
};

}  // namespace wz
