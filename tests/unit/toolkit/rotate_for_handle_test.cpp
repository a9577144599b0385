// RotateForHandle: the release window, the angle about the dial, the step direction, the handle
// following the finger and the canvas switch.
#include "toolkit/rotate_for_handle.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/ui/canvas.h"
#include "toolkit_fixture.h"

namespace wz::game {
namespace {

// Drives the dial handle through the engine's input queue and checks the angle it ends at and the
// verdict the level receives. Each test loads the same dial, puts fingers on it at chosen angles
// and reads back the component's fields, the handle's rotation and the probe level's counter.
// Finger angles run clockwise from straight up, while the handle's z rotation runs the other way,
// so signs swap between the two. The canvas test builds its own small scene, because it is about
// enabling and disabling, not touch.
constexpr float kRadius = 150;
constexpr float kAngleTolerance = 0.01f;

// The root stretches over the screen, so the centred Dial has its middle at kScreenCenter. Its
// half width of 200 leaves room for touches at kRadius 150. The handle has raycast_target off, so
// a finger that lands on it still reaches the Dial beneath.
constexpr const char* kDialLayout = R"({
  "name": "Level-107", "rect": {"anchor": "stretch", "size": [0, 0]},
  "components": [{"type": "ProbeLevel"},
                 {"type": "RotateForHandle", "parentRect": "Dial", "targetImage": "Dial/Handle"}],
  "children": [
    {"name": "Dial", "rect": {"size": [400, 400]}, "components": [{"type": "Image"}],
     "children": [{"name": "Handle", "rect": {"size": [40, 160]},
                   "components": [{"type": "Image", "raycast_target": false}]}]}
  ]
})";

// A point on the dial, `degrees` clockwise from straight above its centre.
Vec2 on_dial(float degrees) {
    // Sine gives x and cosine gives y because zero is up, not right: 90 degrees gives the offset
    // (150, 0), which is screen point (525, 667).
    float r = degrees * kDegToRad;
    return kScreenCenter + Vec2{std::sin(r), std::cos(r)} * kRadius;
}

// Brings an angle into 0 to 360 so that two values a whole turn apart compare equal. fmod keeps
// the sign of its input, so -90 stays -90 and needs the extra 360 to become 270.
float wrapped(float z) {
    float w = std::fmod(z, 360.f);
    return w < 0 ? w + 360 : w;
}

class RotateForHandleTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        level_root = load(kDialLayout);
        level = level_root->get_component<ProbeLevel>();
        rotate = level_root->get_component<RotateForHandle>();
        handle = level_root->find("Dial/Handle");
        frame();
    }

    // A finger drags along the dial through `path` (degrees) and stays down at the end.
    void drag_through(std::initializer_list<float> path) {
        // The path needs at least one angle, since the first is read without a check. Each later
        // angle gets a frame of its own, so the component sees separate steps and not one jump.
        auto it = path.begin();
        down(on_dial(*it));
        for (++it; it != path.end(); ++it) move(on_dial(*it));
    }

    GameObject* level_root = nullptr;
    ProbeLevel* level = nullptr;
    RotateForHandle* rotate = nullptr;
    GameObject* handle = nullptr;
};

TEST_F(RotateForHandleTest, ReleaseWindowIsThirtyToThreeThirtyInclusive) {
    struct Case {
        float z;
        bool passes;
    };
    const Case cases[] = {
        {30, true},      {330, true}, {29.9f, false}, {330.1f, false}, {-30, true},
        {-29.9f, false}, {0, false},  {180, true},    {390, true},     {359.9f, false},
    };
    // Whole turns must not matter: -30 counts as 330 and 390 as 30, so both pass, while -29.9
    // counts as 330.1 and fails. All the cases share one level, hence the counter reset on each
    // pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        level->corrects = 0;
        drag_through({0, 10, 20});
        ASSERT_TRUE(rotate->drag);
        // Where the handle was let go: set straight, as a drag would leave it.
        handle->rect().set_local_euler_z(c.z);
        // The release is at the drag's last point, so the finger adds no travel that could disturb
        // the angle just set.
        up(on_dial(20));
        EXPECT_FALSE(rotate->drag);
        EXPECT_EQ(level->corrects, c.passes ? 1 : 0);
    }
}

TEST_F(RotateForHandleTest, GetAngleIsClockwiseFromStraightUp) {
    struct Case {
        Vec2 offset;
        float degrees;
    };
    const Case cases[] = {
        {{0, 100}, 0}, {{100, 0}, 90}, {{0, -100}, 180}, {{-100, 0}, -90}, {{100, 100}, 45},
    };
    // Left of the centre comes out as -90, not 270, so the result is signed. The call also stores
    // the point relative to the dial's centre in currentPos, which the last two checks read.
    for (const Case& c : cases) {
        EXPECT_NEAR(rotate->GetAngle(kScreenCenter + c.offset), c.degrees, kAngleTolerance)
            << c.offset.x << ", " << c.offset.y;
        EXPECT_NEAR(rotate->currentPos.x, c.offset.x, kAngleTolerance) << "local point kept";
        EXPECT_NEAR(rotate->currentPos.y, c.offset.y, kAngleTolerance);
    }
}

TEST_F(RotateForHandleTest, TouchJudgeIsPositiveForSmallClockwiseSteps) {
    struct Case {
        const char* what;
        float from, to;  // degrees clockwise from up
        bool clockwise;
    };
    const Case cases[] = {
        {"upper half, clockwise", 10, 20, true},
        {"upper half, back", 20, 10, false},
        {"lower half, clockwise", 120, 130, true},
        {"lower half, back", 130, 120, false},
    };
    // Both halves are needed because x alone does not tell the direction: clockwise from 10 to 20
    // degrees x grows, but clockwise from 120 to 130 it shrinks.
    for (const Case& c : cases) {
        auto dir = [](float d) { return Vec2{std::sin(d * kDegToRad), std::cos(d * kDegToRad)}; };
        Vec2 last = dir(c.from);
        // TouchJudge writes to its second argument, so last must be a named variable set afresh
        // for each case. The result is a signed step in degrees: 130 to 120 gives about -10.
        float step = RotateForHandle::TouchJudge(dir(c.to), last, {});
        EXPECT_EQ(step > 0, c.clockwise) << c.what << ": step " << step;
        EXPECT_NEAR(std::fabs(step), std::fabs(c.to - c.from), kAngleTolerance) << c.what;
        EXPECT_EQ(last, dir(c.to)) << "the current point becomes the last";
    }
}

TEST_F(RotateForHandleTest, HandleFollowsTheFingerRoundTheDial) {
    struct Case {
        const char* what;
        std::initializer_list<float> path;
        bool clockwise;
    };
    const Case cases[] = {
        {"clockwise to the right", {0, 10, 45, 90}, true},
        {"back round to the left", {0, -10, -45, -60}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::clear_recent();
        // Both cases turn the same handle, so the second must not begin from where the first left
        // it.
        handle->rect().set_local_euler_z(0);
        drag_through(c.path);
        const float end = *(c.path.end() - 1);
        EXPECT_NEAR(rotate->currentAngle, end, kAngleTolerance);
        // The finger's angle enters with a minus because z grows anticlockwise. Were both stored
        // angles 0, ending at 90 would give -90, which wraps to 270, and ending at -60 would give
        // 60. The stored angles come from the component itself, so this pins how they combine and
        // not their values.
        const float expected = c.clockwise ? rotate->originAngle - end + rotate->selfAngle1
                                           : -end - rotate->originAngle - rotate->selfAngle1;
        EXPECT_NEAR(wrapped(handle->rect().local_euler().z), wrapped(expected), kAngleTolerance);
        EXPECT_TRUE(Log::contains("angleZ: "));
        // Lifts the finger so that the next case starts with a fresh press.
        up(on_dial(end));
    }
}

class RotateForHandleCanvasTest : public ToolkitTest {};

TEST_F(RotateForHandleCanvasTest, EnableSwitchesTheCanvasToCameraModeAndBack) {
    struct Case {
        const char* what;
        bool canvas_in_layout;
    };
    const Case cases[] = {{"the shell's canvas", true}, {"no canvas component yet", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* shell = scene.create(kCanvasObject);
        if (c.canvas_in_layout) shell->add_component<Canvas>();
        GameObject* level = scene.create("Level-107", shell);
        // The object is switched off before the component is added, so that enabling happens at
        // the set_active(true) below, with the hierarchy complete.
        level->set_active(false);
        auto* rotate = level->add_component<RotateForHandle>();
        level->set_active(true);
        Canvas* canvas = shell->get_component<Canvas>();
        // In the second case the shell was given no Canvas, so a non-null one here shows that the
        // component added it.
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(rotate->canvas.get(), canvas);
        EXPECT_EQ(canvas->render_mode, CanvasRenderMode::ScreenSpaceCamera);
        level->set_active(false);
        EXPECT_EQ(canvas->render_mode, CanvasRenderMode::ScreenSpaceOverlay);
        // The extra frame lets the queued destruction finish before the next case creates another
        // object with the same name.
        scene.destroy(shell);
        frame();
    }
}

}  // namespace
}  // namespace wz::game
