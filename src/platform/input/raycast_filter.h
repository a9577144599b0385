// Hook for components that limit where their object and everything under it can be hit.
#pragma once

#include "platform/base/math.h"

namespace wz {

// A rect mask (or any clipping component) implements this next to its Component base. While the
// component is active and enabled, a point it rejects hits neither its object nor anything in
// its subtree, so clipped-away parts of a picture never catch a finger.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool raycast_passes(Vec2 screen_point) const = 0;
};

}  // namespace wz
