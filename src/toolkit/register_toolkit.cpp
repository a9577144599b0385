// Registration and boot-time reset of the toolkit components.
#include "toolkit/register_toolkit.h"

#include "platform/reflect/type_registry.h"
#include "platform/ui/canvas.h"
#include "toolkit/fire_triggers.h"
#include "toolkit/hamster_holes.h"
#include "toolkit/hold_buttons.h"
#include "toolkit/level_links.h"
#include "toolkit/reset_anim_trigger.h"
#include "toolkit/resolution_adaptation.h"
#include "toolkit/rotate_for_handle.h"
#include "toolkit/scale_gesture.h"
#include "toolkit/screen_shot.h"
#include "toolkit/slider_event.h"

namespace wz::game {

void register_toolkit_types(TypeRegistry& r) {
    // RotateForHandle's field names the canvas type; until the engine registers it with its
    // widgets, it is registered here.
    register_canvas_type(r);
    register_hold_button_types(r);
    register_hamster_hole_types(r);
    register_slider_event_type(r);
    register_rotate_for_handle_type(r);
    register_fire_trigger_types(r);
    register_reset_anim_trigger_type(r);
    register_resolution_adaptation_type(r);
    register_scale_gesture_type(r);
    register_screen_shot_type(r);
}

void reset_toolkit_class_state() {
    OnButtonHold3::ResetClassState();
    OnButtonHold4::ResetClassState();
    reset_level_links();
}

}  // namespace wz::game
