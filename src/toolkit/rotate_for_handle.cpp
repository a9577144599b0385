// RotateForHandle: the canvas switch, the angle maths and the release check.
#include "toolkit/rotate_for_handle.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/level_script.h"
#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "toolkit/level_links.h"

namespace wz::game {

namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
// Shorter than this, a vector has no direction and normalises to zero.
constexpr float kNoLength = 1e-5f;

// Returning zero for a tiny vector avoids a division by almost nothing. signed_arc then reads that
// zero as acos(0), which is 90 degrees.
Vec2 normalized(Vec2 v) {
    float len = v.length();
    return len > kNoLength ? v / len : Vec2{};
}

// An angle as the engine reports rotations: in [0, 360).
float wrapped(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 on the next line.
    float z = std::fmod(degrees, kFullTurn);
    if (z < 0) z += kFullTurn;
    // Adding 360 to a tiny negative value can round to exactly 360 in a float, which would fall
    // outside the range.
    return z >= kFullTurn ? 0 : z;
}

// The direction of `dir` measured from the x axis, positive below it and negative above.
float signed_arc(Vec2 dir, bool below) {
    // Rounding can leave a unit vector's x slightly beyond 1, where acos would return NaN; the
    // clamp prevents that.
    float a = std::acos(std::clamp(dir.x, -1.f, 1.f)) * kRadToDeg;
    return below ? a : -a;
}

std::string format_angle(float degrees) {
    std::ostringstream out;
    out << degrees;
    return out.str();
}

}  // namespace

// The lookup runs on each enable. A canvas found or added on the named object replaces the one in
// the field; without such an object the field keeps its value.
void RotateForHandle::on_enable() {
    Scene* s = scene();
    GameObject* holder = s ? s->find(kCanvasObject) : nullptr;
    if (holder) {
        // The shell's root is the canvas even where its layout does not say so.
        Canvas* c = holder->get_component<Canvas>();
        canvas = c ? c : holder->add_component<Canvas>();
    }
    if (Canvas* c = canvas.get()) c->render_mode = CanvasRenderMode::ScreenSpaceCamera;
}

// Sets overlay mode whatever the mode was before on_enable, as the earlier mode isn't stored.
void RotateForHandle::on_disable() {
    if (Canvas* c = canvas.get()) c->render_mode = CanvasRenderMode::ScreenSpaceOverlay;
}

// Without a parent rect it returns 0 and leaves currentPos as it was.
float RotateForHandle::GetAngle(Vec2 pos1) {
    GameObject* parent = parentRect.get();
    if (!parent) return 0;
    const Canvas* c = canvas.get();
    currentPos =
        c ? c->screen_to_local(parent->rect(), pos1) : parent->rect().screen_to_local(pos1);
    // x comes before y on purpose: that puts zero straight up and makes clockwise positive. (1, 0)
    // gives 90 and (-1, 0) gives -90, so results lie between -180 and 180.
    return std::atan2(currentPos.x, currentPos.y) * kRadToDeg;
}

// From (0, 1) to (1, 0) about the origin the arcs are -90 and 0, a step of 90. The first arc must
// be taken before `last` is overwritten.
float RotateForHandle::TouchJudge(Vec2 current, Vec2& last, Vec2 anchor) {
    float a1 = signed_arc(normalized(last - anchor), last.y < anchor.y);
    float a2 = signed_arc(normalized(current - anchor), current.y < anchor.y);
    last = current;
    return a2 - a1;
}

PointerEventMask RotateForHandle::pointer_events() const {
    return kBeginDrag | kDrag | kEndDrag;
}

// Records the finger's angle and the handle's angle at the grab. Both stay fixed for the drag, so
// on_drag computes a full angle each time and doesn't add up steps.
void RotateForHandle::on_begin_drag(PointerEvent& e) {
    drag = true;
    originAngle = GetAngle(e.position);
    if (GameObject* handle = targetImage.get()) selfAngle1 = handle->rect().world_euler_z();
}

void RotateForHandle::on_drag(PointerEvent& e) {
    if (!drag) return;
    GameObject* handle = targetImage.get();
    if (!handle) return;
    lastAngle = currentAngle;
    // Must come before TouchJudge, because GetAngle refreshes the currentPos passed to it. That
    // point is relative to the pivot, hence the zero anchor below.
    currentAngle = GetAngle(e.position);
    float step = TouchJudge(currentPos, lastPos, Vec2{});
    // Grabbed at 10 with the handle at 350, a clockwise move to 40 gives 10 - 40 + 350 = 320, so z
    // falls by 30. The upper bound excludes an anticlockwise crossing of the left side, where the
    // arc jumps from -179 to 179 and the step reads 358.
    float z = step > 0 && step < kHalfTurn ? originAngle - currentAngle + selfAngle1
                                           : -currentAngle - originAngle - selfAngle1;
    handle->rect().set_local_euler_z(z);
    Log::info("angleZ: " + format_angle(wrapped(z)));
}

// The flag is cleared before the handle check, so the drag ends even when there is no handle.
void RotateForHandle::on_end_drag(PointerEvent&) {
    drag = false;
    GameObject* handle = targetImage.get();
    if (!handle) return;
    // Wrapping first lets a z of -40 be judged as 320, which passes; 10 and 350 both fail.
    float z = wrapped(handle->rect().local_euler().z);
    if (z >= kHandlePassMin && z <= kHandlePassMax)
        call_level(game_object()->get_component<LevelScript>(), "Correct", "RotateForHandle");
}

void register_rotate_for_handle_type(TypeRegistry& r) {
    r.add<RotateForHandle>("RotateForHandle")
        .field("parentRect", &RotateForHandle::parentRect)
        .field("targetImage", &RotateForHandle::targetImage)
        .field("drag", &RotateForHandle::drag)
        .field("originAngle", &RotateForHandle::originAngle)
        .field("selfAngle1", &RotateForHandle::selfAngle1)
        .field("lastAngle", &RotateForHandle::lastAngle)
        .field("currentAngle", &RotateForHandle::currentAngle)
        .field("currentPos", &RotateForHandle::currentPos)
        .field("lastPos", &RotateForHandle::lastPos)
        .field("canvas", &RotateForHandle::canvas);
}

}  // namespace wz::game
