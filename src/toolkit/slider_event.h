// The slider answer of Level 47: letting go of the slider exactly at zero is right.
#pragma once

#include "platform/reflect/type_registry.h"

namespace wz {
class Slider;
}

namespace wz::game {

class LevelScript;

// Sits on the slider's object; the level script is on its parent. Only the end of a drag that
// began on the slider is judged: zero calls the level's Correct, any other value its Wrong.
class SliderEvent : public ComponentOf<SliderEvent> {
public:
    Ref<Slider> slider;
    Ref<LevelScript> level47;

    // The check on releasing the slider at `value`.
    void OnSliderEndDrag(float value);

protected:
    void awake() override;
};

void register_slider_event_type(TypeRegistry& registry);

}  // namespace wz::game
