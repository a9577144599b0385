// SliderEvent: hooks the slider's drag end and reports right or wrong to the level.
#include "toolkit/slider_event.h"

#include "core/level_script.h"
#include "platform/scene/game_object.h"
#include "platform/ui/slider.h"
#include "toolkit/level_links.h"

namespace wz::game {

void SliderEvent::awake() {
    slider = game_object()->get_component<Slider>();
    if (LevelScript* level = level_above(game_object())) level47 = level_ref(level);
    if (Slider* s = slider.get()) {
        Ref<Slider> watched = slider;
        s->on_end_drag.add_listener(
            [this, watched] {
                if (Slider* live = watched.get()) OnSliderEndDrag(live->value);
            },
            this);
    }
}

void SliderEvent::OnSliderEndDrag(float value) {
    // Exactly zero: the slider's own clamping puts a drag past the left end at 0 exactly.
    call_level(level47.get(), value == 0.f ? "Correct" : "Wrong", "SliderEvent");
}

void register_slider_event_type(TypeRegistry& r) {
    r.add<SliderEvent>("SliderEvent")
        .field("slider", &SliderEvent::slider)
        .field("level47", &SliderEvent::level47);
}

}  // namespace wz::game
