// ScaleGesture: a pinch whose end is logged.
#include "toolkit/scale_gesture.h"

#include <sstream>

#include "platform/base/log.h"
#include "platform/gestures/pinch.h"
#include "platform/scene/game_object.h"

namespace wz::game {

void ScaleGesture::start() {
    // A recogniser set by the layout is kept, so a second one isn't added beside it.
    if (!scaleGesture) scaleGesture = game_object()->add_component<Pinch>();
    Ref<Pinch> pinch = scaleGesture;
    pinch->on_pinch_end.add_listener(
        [pinch] {
            // The lambda holds a Ref and looks the recogniser up when the pinch ends, so one that
            // is gone by then is skipped, not dereferenced.
            const Pinch* p = pinch.get();
            if (!p) return;
            std::ostringstream line;
            line << p->scale();
            Log::info(line.str());
        },
        this);
}

void register_scale_gesture_type(TypeRegistry& r) {
    r.add<ScaleGesture>("ScaleGesture").field("scaleGesture", &ScaleGesture::scaleGesture);
}

}  // namespace wz::game
