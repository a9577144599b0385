// Turning a dial by its handle (Level 107): the handle follows the finger round the dial's pivot
// and a release far enough round solves the level.
#pragma once

#include "platform/base/math.h"
#include "platform/reflect/type_registry.h"

namespace wz {
class Canvas;
}

namespace wz::game {

// Released with the handle's local z in [kHandlePassMin, kHandlePassMax] (degrees, both ends
// included, z read in 0…360) calls Correct on the level script of this object.
inline constexpr float kHandlePassMin = 30;
inline constexpr float kHandlePassMax = 330;
// The scene object whose canvas the dial is drawn on.
inline constexpr const char* kCanvasObject = "Canvas";

// A drag receiver on the level object. Angles are degrees; GetAngle measures from straight
// above `parentRect`'s pivot, clockwise. There is no camera to keep: the engine's canvas maps
// screen pixels one to one in either render mode, so conversions go through the canvas alone.
class RotateForHandle : public ComponentOf<RotateForHandle> {
public:
    Ref<GameObject> parentRect;
    Ref<GameObject> targetImage;
    bool drag = false;
    float originAngle = 0;
    float selfAngle1 = 0;
    float lastAngle = 0;
    float currentAngle = 0;
    Vec2 currentPos;
    Vec2 lastPos;
    Ref<Canvas> canvas;

    // The angle of screen point `pos1` about parentRect's pivot; stores its local point in
    // currentPos.
    float GetAngle(Vec2 pos1);
    // The signed step from `last` to `current` about `anchor` (positive: clockwise for small
    // steps); stores `current` into `last`.
    static float TouchJudge(Vec2 current, Vec2& last, Vec2 anchor);

    PointerEventMask pointer_events() const override;
    void on_begin_drag(PointerEvent& e) override;
    void on_drag(PointerEvent& e) override;
    void on_end_drag(PointerEvent& e) override;

protected:
    void on_enable() override;
    void on_disable() override;
};

void register_rotate_for_handle_type(TypeRegistry& registry);

}  // namespace wz::game
