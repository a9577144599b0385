// A test-layout component that logs how far each pinch scaled.
#pragma once

#include "platform/reflect/type_registry.h"

namespace wz {
class Pinch;
}

namespace wz::game {

// When it starts it makes a pinch recogniser on its object (unless the layout gave one) and,
// whenever a pinch ends, writes the pinch's last scale factor to the log. Nothing reads it.
class ScaleGesture : public ComponentOf<ScaleGesture> {
public:
    Ref<Pinch> scaleGesture;

protected:
    void start() override;
};

void register_scale_gesture_type(TypeRegistry& registry);

}  // namespace wz::game
