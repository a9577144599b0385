// The one place that lists the engine's component families; each family registers its own types.
#include "platform/register_types.h"

#include "platform/anim/anim_types.h"
#include "platform/gestures/register_gestures.h"
#include "platform/physics/collider2d.h"
#include "platform/play/play_probe.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/graphic.h"
#include "platform/scene/show_hide.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_types.h"

namespace wz {

// Fills the shared TypeRegistry: Graphic is described inline, then each family's function receives
// the same registry and adds its own entries to it. A static flag makes later calls return at
// once.
void register_platform_types() {
    static bool done = false;
    if (done) return;
    // Set before the work, not after, so a call made from within a family's registration returns
    // instead of starting the list again.
    done = true;
    auto& r = TypeRegistry::instance();
    r.add<Graphic>("Graphic")
        .field("color", &Graphic::color)
        .field("raycast_target", &Graphic::raycast_target);
    register_image_type(r);
    register_text_type(r);
    register_widget_types(r);
    register_gesture_types(r);
    register_anim_types(r);
    register_physics_types(r);
    register_play_types(r);
    register_show_hide_type(r);
}

}  // namespace wz
