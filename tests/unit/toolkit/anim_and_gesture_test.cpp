// ResetAnimTrigger called from its animator's clip, and ScaleGesture logging a pinch's end.
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/gestures/pinch.h"
#include "toolkit/reset_anim_trigger.h"
#include "toolkit/scale_gesture.h"
#include "toolkit_fixture.h"

namespace wz::game {
namespace {

// "Hold" plays half a second and goes to "Idle", where a set fly trigger sends it flying. The
// clip's last moment may call ResetTrigger.
std::string fly_controller(bool reset_event) {
    // The text starts with a comma because it is spliced in after the clip's "tracks" array; when
    // empty, the JSON is still valid. Time 0.5 is the clip's full length, so the event falls on
    // its last moment.
    std::string events =
        reset_event ? R"(, "events": [{"time": 0.5, "handler": "ResetTrigger"}])" : "";
    // Both keys hold 0, so the clip moves nothing and only takes up time. The exit time of 1 lets
    // Hold leave once the whole clip has played.
    return R"({"parameters": [{"name": "flyLeft", "type": "trigger"},
                              {"name": "flyRight", "type": "trigger"}],
      "states": [{"name": "Hold", "clip": "hold"}, {"name": "Idle"},
                 {"name": "FlyLeft"}, {"name": "FlyRight"}],
      "transitions": [{"from": "Hold", "to": "Idle", "exit_time": 1},
                      {"from": "Idle", "to": "FlyLeft", "when": [{"trigger": "flyLeft"}]},
                      {"from": "Idle", "to": "FlyRight", "when": [{"trigger": "flyRight"}]}],
      "clips": {"hold": {"length": 0.5,
                         "tracks": [{"property": "anchored_x", "keys": [[0, 0], [0.5, 0]]}])" +
           events + "}}}";
}

// One second of frames, twice the length of the Hold clip, so the state is read well after the
// move to Idle.
constexpr int kSecond = 60;

class ResetAnimTriggerTest : public ToolkitTest {};

TEST_F(ResetAnimTriggerTest, ClipEventClearsBothFlyTriggers) {
    struct Case {
        const char* trigger;
        bool reset;
        const char* ends_in;
    };
    // Each trigger runs with and without the reset. The "kept" cases show that a trigger set
    // during Hold waits until Idle can use it, so ending in Idle is the reset's doing.
    const Case cases[] = {
        {"flyLeft", true, "Idle"},
        {"flyRight", true, "Idle"},
        {"flyLeft", false, "FlyLeft"},
        {"flyRight", false, "FlyRight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.trigger) + (c.reset ? " reset" : " kept"));
        GameObject* bird = scene.create("Bird");
        auto* animator = bird->add_component<Animator>();
        bird->add_component<ResetAnimTrigger>();
        animator->controller = fly_controller(c.reset);
        frame();
        // Set one frame in, while Hold still plays, so the trigger is already pending when the
        // clip event comes.
        animator->set_trigger(c.trigger);
        frame(kSecond);
        EXPECT_EQ(animator->current_state(), c.ends_in);
        scene.destroy(bird);
        frame();
    }
}

class ScaleGestureTest : public ToolkitTest {};

TEST_F(ScaleGestureTest, PinchEndLogsItsLastScale) {
    GameObject* pad = scene.create("Pad");
    pad->rect().set_size({750, 1334});
    pad->add_component<ScaleGesture>();
    frame();
    ASSERT_NE(pad->get_component<Pinch>(), nullptr) << "makes its own recogniser";

    down({375, 600}, 0);
    down({375, 700}, 1);
    move({375, 750}, 1);  // spread 100 -> 150
    move({375, 800}, 1);  // 150 -> 200: this step scales by 4/3
    // Cleared after the moves, so a match can only come from the release.
    Log::clear_recent();
    up({375, 800}, 1);
    // The last step gives 200 / 150 = 1.33333, while the whole pinch would give 200 / 100 = 2, so
    // the two cannot be confused.
    EXPECT_TRUE(Log::contains("1.33333")) << "the last step's factor";
    up({375, 600}, 0);
}

}  // namespace
}  // namespace wz::game
