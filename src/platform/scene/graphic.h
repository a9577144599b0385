// Base of everything drawn on the screen (images, text): colour, and whether it catches pointers.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace wz {

class Renderer;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    // Pointer events hit only graphics that are raycast targets.
    bool raycast_target = true;

    // Drawn by the scene's draw pass in tree order with the element's world transform.
    virtual void draw(Renderer& renderer) const = 0;
    // Whether a screen point lands on this graphic; by default, anywhere inside its rect.
    virtual bool raycast(Vec2 screen_point) const;
};

}  // namespace wz
