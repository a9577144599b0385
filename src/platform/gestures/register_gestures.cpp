// The gesture components' reflected names, fields and events.
#include "platform/gestures/register_gestures.h"

#include "platform/gestures/long_press.h"
#include "platform/gestures/pinch.h"
#include "platform/gestures/quick_drag.h"
#include "platform/gestures/swipe.h"
#include "platform/gestures/tear.h"

namespace wz {

// Each add call ties a component class to a type name, and the chained field calls pair a string
// with a member pointer. Settings and events go through the same call. The running state of
// QuickDrag, Swipe and Tear is private and is not reflected; a new public member stays unreflected
// until it gets a field call here.
void register_gesture_types(TypeRegistry& r) {
    // One field call serves a plain bool, an object reference and the events alike.
    r.add<QuickDrag>("QuickDrag")
        .field("follow", &QuickDrag::follow)
        .field("keep_inside", &QuickDrag::keep_inside)
        .field("on_drag_start", &QuickDrag::on_drag_start)
        .field("on_drag", &QuickDrag::on_drag)
        .field("on_drag_end", &QuickDrag::on_drag_end);
    r.add<Swipe>("Swipe")
        .field("anywhere", &Swipe::anywhere)
        .field("threshold", &Swipe::threshold)
        .field("on_swipe_start", &Swipe::on_swipe_start)
        .field("on_swiping", &Swipe::on_swiping)
        .field("on_swipe_end", &Swipe::on_swipe_end);
    r.add<Pinch>("Pinch")
        .field("anywhere", &Pinch::anywhere)
        .field("threshold", &Pinch::threshold)
        .field("on_pinch", &Pinch::on_pinch)
        .field("on_pinch_end", &Pinch::on_pinch_end);
    r.add<LongPress>("LongPress")
        .field("duration", &LongPress::duration)
        .field("on_long_press", &LongPress::on_long_press);
    r.add<Tear>("Tear").field("threshold", &Tear::threshold).field("on_tear", &Tear::on_tear);
}

}  // namespace wz
