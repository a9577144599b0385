// The one place that lists the engine's component families; each family registers its own types.
#include "platform/register_types.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/graphic.h"

namespace wz {

void register_platform_types() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::instance();
    r.add<Graphic>("Graphic").field("color", &Graphic::color).field("raycast_target", &Graphic::raycast_target);
}

}  // namespace wz
