// Animators: transitions on triggers and bools, clip values over time, events, speed, lifecycle.
#include "platform/anim/animator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/anim_types.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/graphic.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"

namespace wz {
namespace {

// Tests advance time in whole steps of this length, so a clip time is reached to within a frame at
// best, and many checks allow a frame or two of slack.
constexpr float kFrame = 1 / 60.f;
// Base tolerance that the checks scale to the size of the value: times 10 for scale and alpha,
// which stay near 1, and times 100 for positions and angles, which run up to 100.
constexpr float kTolerance = 1e-3f;

// Stands in for a level script that animation events call back.
class EventProbe : public ComponentOf<EventProbe> {
public:
    // Raised by both handlers, so it counts every event that reaches this probe, whichever clip
    // sent it.
    int pings = 0;
    // While this is empty, ResetTrigger only counts. That lets a test tell a trigger used up by
    // its transition from one cleared by the event.
    std::string reset_trigger_name;
    void Ping() { ++pings; }
    // What levels do from the end of a clip: clear the trigger that started it.
    void ResetTrigger() {
        // Counted before the name check, so the event at the end of "fly" shows up even when no
        // trigger is to be cleared.
        ++pings;
        if (!reset_trigger_name.empty())
            game_object()->get_component<Animator>()->reset_trigger(reset_trigger_name);
    }
};

// A Graphic that paints nothing. It gives the wing a colour, whose alpha the "alpha" track of
// "fly" drives and the tests read back.
class Swatch : public ComponentOf<Swatch, Graphic> {
public:
    void draw(Renderer&) const override {}
};

// Idle does nothing; "fly" moves the object and its wing over one second and returns to Idle
// at its end, where an event fires; "bite" plays while the bool "blood" holds.
constexpr const char* kBird = R"({
  "parameters": [
    {"name": "fly", "type": "trigger"},
    {"name": "blood", "type": "bool"},
    {"name": "heat", "type": "float", "default": 0.5}
  ],
  "states": [
    {"name": "Idle"},
    {"name": "Fly", "clip": "fly"},
    {"name": "Bite", "clip": "bite", "loop": true},
    {"name": "Hot"}
  ],
  "transitions": [
    {"from": "Idle", "to": "Fly", "when": [{"trigger": "fly"}]},
    {"from": "Fly", "to": "Idle", "exit_time": 1},
    {"from": "any", "to": "Bite", "when": [{"bool": "blood"}]},
    {"from": "Bite", "to": "Idle", "when": [{"bool": "blood", "is": false}]},
    {"from": "Idle", "to": "Hot", "when": [{"float": "heat", "greater": 0.9}]}
  ],
  "clips": {
    "fly": {
      "tracks": [
        {"property": "anchored_x", "keys": [[0, 0], [1, 100]]},
        {"property": "scale_y", "keys": [[0, 1], [0.5, 2], [1, 1]]},
        {"path": "Wing", "property": "euler_z", "keys": [[0, 0], [1, 90]]},
        {"path": "Wing", "property": "alpha", "keys": [[0, 1], [1, 0]]},
        {"path": "Wing", "property": "active", "keys": [[0, true], [0.75, false]]}
      ],
      "events": [{"time": 1, "handler": "ResetTrigger"}]
    },
    "bite": {
      "length": 0.5,
      "tracks": [{"property": "anchored_y", "keys": [[0, 0], [0.5, -50]]}],
      "events": [{"time": 0.25, "handler": "Ping"}]
    }
  }
})";

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros return without a value and so
// cannot stand in a function that returns one. A bad controller therefore marks the test as failed
// and the null pointer still goes back to the caller.
std::shared_ptr<const AnimatorController> parse(const char* json) {
    std::string error;
    auto c = AnimatorController::parse(json, "test", &error);
    EXPECT_NE(c, nullptr) << error;
    return c;
}

// Each test gets a fresh engine and scene holding a Bird with a child Wing, the path that kBird's
// tracks name. The animator and the probe sit on the Bird itself, since the clips' events look for
// their handlers there.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_anim_types(TypeRegistry::instance());
        // The type registry is one instance for the whole process while SetUp runs before every
        // test, so the flag adds the two test types only the first time.
        static bool registered = false;
        if (!registered) {
            registered = true;
            // The handler names must match the "handler" strings in the clips' events, as those
            // strings are all that links an event to a method.
            TypeRegistry::instance()
                .add<EventProbe>("EventProbe")
                .handler("Ping", &EventProbe::Ping)
                .handler("ResetTrigger", &EventProbe::ResetTrigger);
            TypeRegistry::instance().add<Swatch>("Swatch").base<Graphic>();
        }
        bird = scene.create("Bird");
        wing = scene.create("Wing", bird);
        wing->add_component<Swatch>();
        probe = bird->add_component<EventProbe>();
        animator = bird->add_component<Animator>();
        animator->set_controller(parse(kBird));
    }
    // Whole frames for `seconds` of game time.
    void run(float seconds) {
        // Adding a half rounds to the nearest frame. 0.25 s less one frame is 14 frames, but the
        // float division may give 13.999, which plain truncation would turn into 13, leaving later
        // samples a frame behind.
        int n = int(seconds / kFrame + 0.5f);
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    // Under "fly" this moves 100 units a second, so it reads as the clip time times 100, about
    // 1.67 per frame.
    float x() const { return bird->rect().anchored_position().x; }

    // Must stay above `scene`: members are initialised in the order they are declared, and the
    // reference is taken from this engine.
    Engine engine;
    Scene& scene = engine.scene();
    GameObject* bird = nullptr;
    GameObject* wing = nullptr;
    EventProbe* probe = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerStartsTheClipAndTracksFollowItsTime) {
    run(0.5f);
    EXPECT_EQ(animator->current_state(), "Idle");
    EXPECT_EQ(x(), 0) << "an empty state poses nothing";

    animator->set_trigger("fly");
    engine.step(kFrame);
    EXPECT_EQ(animator->current_state(), "Fly");
    EXPECT_NEAR(animator->state_time(), kFrame, 1e-6) << "the clip plays in the frame it starts";

    struct Sample {
        float at, x, scale_y, wing_z, wing_alpha;
        bool wing_active;
    };
    // Worked from the keys of "fly". At 0.8 s scale_y is 0.3 s into its way back from 2 to 1,
    // which takes 0.5 s, so it is 2 - 0.6 = 1.4. The wing went inactive at 0.75 s, yet its angle
    // (72) and alpha (0.2) are still expected to follow the clip.
    const Sample samples[] = {
        {0.25f, 25, 1.5f, 22.5f, 0.75f, true},
        {0.5f, 50, 2, 45, 0.5f, true},
        {0.8f, 80, 1.4f, 72, 0.2f, false},
    };
    // Starts at one frame, not zero, because the step that entered Fly already played that much of
    // the clip.
    float now = kFrame;
    for (const Sample& s : samples) {
        run(s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_NEAR(x(), s.x, kTolerance * 100);
        EXPECT_NEAR(bird->rect().local_scale().y, s.scale_y, kTolerance * 10);
        EXPECT_NEAR(wing->rect().local_euler().z, s.wing_z, kTolerance * 100);
        EXPECT_NEAR(wing->get_component<Swatch>()->color.a, s.wing_alpha, kTolerance * 10);
        EXPECT_EQ(wing->active_self(), s.wing_active);
    }
}

// The probe has no trigger name here, so the event at the end of "fly" clears nothing. If Idle
// does not fly again, it is because taking the transition used the trigger up.
TEST_F(AnimatorTest, ExitTimeHandsOverInsideTheFrameAndTheTriggerIsUsedUp) {
    animator->set_trigger("fly");
    run(1.1f);
    EXPECT_EQ(animator->current_state(), "Idle");
    EXPECT_NEAR(animator->state_time(), 0.1, 2 * kFrame) << "the rest of the frame carries over";
    // Compared exactly: the clip has to be posed at its very end before the state is left.
    // Stopping at the last whole frame before the exit could leave x short of 100.
    EXPECT_EQ(x(), 100) << "the last pose of Fly stays where Idle poses nothing";
    run(0.5f);
    EXPECT_EQ(animator->current_state(), "Idle") << "the transition consumed the trigger";
}

// Both calls come before any frame is stepped, so no transition has had a chance to see the
// trigger.
TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTransition) {
    animator->set_trigger("fly");
    animator->reset_trigger("fly");
    run(0.2f);
    EXPECT_EQ(animator->current_state(), "Idle");
}

// The only way out of Bite is the bool going false, so "fly" stays pending for the whole half
// second.
TEST_F(AnimatorTest, TriggerSetWhereNoTransitionUsesItWaitsForOne) {
    animator->set_bool("blood", true);
    engine.step(kFrame);
    ASSERT_EQ(animator->current_state(), "Bite");
    animator->set_trigger("fly");
    run(0.5f);
    animator->set_bool("blood", false);
    // One step gives one transition here: this frame goes from Bite to Idle, and the pending
    // trigger is taken only in the next.
    engine.step(kFrame);
    EXPECT_EQ(animator->current_state(), "Idle");
    engine.step(kFrame);
    EXPECT_EQ(animator->current_state(), "Fly") << "the trigger was kept until Idle could use it";
}

TEST_F(AnimatorTest, BoolHoldsAnAnyStateTransitionWithoutRestartingIt) {
    EXPECT_FALSE(animator->get_bool("blood"));
    animator->set_bool("blood", true);
    EXPECT_TRUE(animator->get_bool("blood"));
    run(0.6f);
    EXPECT_EQ(animator->current_state(), "Bite");
    // The state time runs on past the clip's 0.5 s length; only the pose wraps. 0.1 s into the
    // loop, y is a fifth of the way to -50, which is -10.
    EXPECT_NEAR(animator->state_time(), 0.6, 2 * kFrame)
        << "a held bool must not re-enter its own state every frame";
    EXPECT_NEAR(bird->rect().anchored_position().y, -10, 1) << "0.6 s loops to 0.1 s of 0.5";
    animator->set_bool("blood", false);
    engine.step(kFrame);
    EXPECT_EQ(animator->current_state(), "Idle");
}

TEST_F(AnimatorTest, FloatConditionsCompareWithTheirThreshold) {
    EXPECT_FLOAT_EQ(animator->get_float("heat"), 0.5f) << "defaults come from the controller";
    // Exactly the threshold of the transition from Idle to Hot, so this value decides between
    // "greater" and "at least".
    animator->set_float("heat", 0.9f);
    engine.step(kFrame);
    EXPECT_EQ(animator->current_state(), "Idle") << "greater means strictly greater";
    animator->set_float("heat", 0.95f);
    engine.step(kFrame);
    EXPECT_EQ(animator->current_state(), "Hot");
}

TEST_F(AnimatorTest, SpeedZeroFreezesTimeAndPoseUntilItComesBack) {
    animator->set_trigger("fly");
    run(0.4f);
    animator->speed = 0;
    const double time = animator->state_time();
    const float held = x();
    // Two seconds would carry Fly past its end at 1 s if any time leaked through.
    run(2);
    EXPECT_EQ(animator->state_time(), time);
    EXPECT_EQ(x(), held);
    EXPECT_EQ(animator->current_state(), "Fly") << "no exit time is reached while frozen";
    animator->speed = 1;
    run(0.2f);
    // 0.4 s before the freeze and 0.2 s after it make 0.6 s of clip, hence x near 60. A jump over
    // the frozen time would have ended the clip.
    EXPECT_NEAR(x(), 60, 2);
}

TEST_F(AnimatorTest, EventsFireOncePerPassOfALoop) {
    animator->set_bool("blood", true);
    struct Check {
        float until;
        int pings;
    };
    // Bite is 0.5 s long with its event at 0.25 s.
    const Check checks[] = {{0.2f, 0}, {0.3f, 1}, {0.7f, 1}, {0.8f, 2}, {2.3f, 5}};
    // Setting the bool steps nothing, so time starts at zero and the first frame of the first run
    // enters Bite. Events fall at 0.25, 0.75, 1.25, 1.75 and 2.25 s, five by 2.3 s. Each check
    // lies 0.05 s, or three frames, from the nearest event, so rounding to frames cannot change a
    // count.
    float now = 0;
    for (const Check& c : checks) {
        run(c.until - now);
        now = c.until;
        EXPECT_EQ(probe->pings, c.pings) << "at " << c.until << " s";
    }
}

// Event and exit both fall at 1 s. The handler also calls back into the animator to reset a
// trigger while the state is being left, as a level script would, and that must not upset the
// change to Idle.
TEST_F(AnimatorTest, EventAtTheEndOfAClipFiresAsTheStateIsLeft) {
    probe->reset_trigger_name = "fly";
    animator->set_trigger("fly");
    run(1.2f);
    EXPECT_EQ(probe->pings, 1) << "an event exactly at the exit time still fires";
    EXPECT_EQ(animator->current_state(), "Idle");
}

TEST_F(AnimatorTest, EventReachesEveryComponentWithTheHandler) {
    // Added after the animator has its controller, so the handlers must be looked up on the
    // components present when the event fires.
    auto* second = bird->add_component<EventProbe>();
    animator->set_bool("blood", true);
    run(0.3f);
    EXPECT_EQ(probe->pings, 1);
    EXPECT_EQ(second->pings, 1);
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndStartsOverWhenEnabled) {
    animator->set_trigger("fly");
    run(0.3f);
    animator->set_enabled(false);
    const float held = x();
    // 0.3 s played plus this second would pass the event at 1 s, so a count of zero shows that no
    // time is made up while disabled.
    run(1);
    EXPECT_EQ(x(), held);
    EXPECT_EQ(probe->pings, 0);
    animator->set_enabled(true);
    EXPECT_EQ(animator->current_state(), "Idle") << "enabling again starts from the default";

    // The second half repeats the same steps with the state kept: Fly is still current, about 0.3
    // s in, without the disabled second being added.
    animator->keep_state_on_disable = true;
    animator->set_trigger("fly");
    run(0.3f);
    animator->set_enabled(false);
    run(1);
    animator->set_enabled(true);
    EXPECT_EQ(animator->current_state(), "Fly");
    EXPECT_NEAR(animator->state_time(), 0.3, 2 * kFrame);
}

TEST_F(AnimatorTest, ClipThatHidesItsOwnObjectStopsCleanly) {
    auto c = parse(R"({
      "states": [{"name": "Vanish", "clip": "v"}],
      "clips": {"v": {"tracks": [
        {"property": "active", "keys": [[0, true], [0.1, false]]},
        {"property": "anchored_x", "keys": [[0, 0], [1, 100]]}
      ]}}
    })");
    // Replaces the controller from SetUp; Vanish is its only state and starts without a trigger.
    animator->set_controller(c);
    // Runs on well after the object hides itself at 0.1 s, so the frames that follow meet an
    // animator on an inactive object.
    run(0.5f);
    EXPECT_FALSE(bird->active_self());
    EXPECT_FALSE(animator->is_active_and_enabled());
    bird->set_active(true);
    EXPECT_EQ(animator->state_time(), 0) << "switched off with its object, so it starts over";
}

TEST_F(AnimatorTest, SpriteTrackSwapsTheImageAndHoldsEachFrame) {
    auto* image = scene.create("Flag", bird)->add_component<Image>();
    // A sprite the clip never uses, so finding "flag_1" at the first check proves the track wrote
    // it.
    image->set_sprite("flag_0");
    animator->set_controller(parse(R"({
      "states": [{"name": "Wave", "clip": "wave", "loop": true}],
      "clips": {"wave": {"length": 0.3, "tracks": [
        {"path": "Flag", "property": "sprite", "keys": [[0, "flag_1"], [0.1, "flag_2"], [0.2, "flag_3"]]}
      ]}}
    })"));
    // Each time is in the middle of a 0.1 s hold, three frames from a change. The last one is past
    // the 0.3 s length and wraps to 0.05 s, back to the first sprite.
    const std::pair<float, const char*> frames[] = {
        {0.05f, "flag_1"}, {0.15f, "flag_2"}, {0.25f, "flag_3"}, {0.35f, "flag_1"}};
    float now = 0;
    for (const auto& [at, name] : frames) {
        run(at - now);
        now = at;
        EXPECT_EQ(image->sprite_name(), name) << "at " << at << " s";
    }
}

TEST_F(AnimatorTest, CloneAnimatesItsOwnChildrenFromTheStart) {
    animator->set_trigger("fly");
    run(0.5f);
    GameObject* copy = scene.instantiate(*bird);
    auto* copy_animator = copy->get_component<Animator>();
    EXPECT_EQ(copy_animator->current_state(), "Idle");
    copy_animator->set_trigger("fly");
    // Taken before both animators run on, so the check measures only the next 0.25 s: 22.5 degrees
    // at 90 a second, from about 45 to 67.5.
    const float original_wing = wing->rect().local_euler().z;
    run(0.25f);
    EXPECT_NEAR(copy->find("Wing")->rect().local_euler().z, 22.5f, 1);
    EXPECT_NEAR(wing->rect().local_euler().z, original_wing + 22.5f, 1)
        << "the original carries on by itself";
}

TEST_F(AnimatorTest, UnknownParameterIsReportedAndIgnored) {
    // Empties the recent log so that the messages found below come from these two calls.
    Log::clear_recent();
    animator->set_trigger("flyy");
    animator->set_bool("fly", true);  // a trigger, not a bool
    EXPECT_TRUE(Log::contains("flyy"));
    EXPECT_TRUE(Log::contains("no bool parameter \"fly\""));
    // Staying in Idle also shows that setting the trigger "fly" as a bool did not fire it.
    run(0.2f);
    EXPECT_EQ(animator->current_state(), "Idle");
}

TEST_F(AnimatorTest, ControllerFileIsReadFromTheContentFolderOnce) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("wizzle-animator-test-" + std::to_string(getpid()));
    fs::create_directories(root / "anim");
    std::ofstream(root / "anim" / "bird.json") << kBird;
    // Has to come before the animators below are asked for their state, since that is when their
    // controller names are looked up under this root.
    engine.services().resources = Resources(root.string());

    GameObject* other = scene.create("Other");
    auto* a = other->add_component<Animator>();
    a->controller = "bird";
    // No frame has been stepped yet: asking for the state is enough to load the controller.
    EXPECT_EQ(a->current_state(), "Idle");
    auto* b = scene.create("Another")->add_component<Animator>();
    b->controller = "bird.json";
    ASSERT_NE(b->controller_data(), nullptr);
    // Compares pointers, not contents. "bird" and "bird.json" must lead to the same entry, with or
    // without the extension.
    EXPECT_EQ(a->controller_data(), b->controller_data()) << "one parsed copy is shared";

    Log::clear_recent();
    auto* missing = scene.create("Missing")->add_component<Animator>();
    missing->controller = "nothing";
    EXPECT_EQ(missing->controller_data(), nullptr);
    EXPECT_TRUE(Log::contains("anim/nothing.json"));
    // Stepping with an animator that has no controller must do no harm.
    engine.step(kFrame);
    fs::remove_all(root);
}

// The same field that names a file also takes the JSON text itself, so nothing is read from the
// content folder.
TEST_F(AnimatorTest, InlineControllerInTheLayoutField) {
    auto* a = scene.create("Inline")->add_component<Animator>();
    a->controller = R"({"states": [{"name": "Only"}]})";
    EXPECT_EQ(a->current_state(), "Only");
}

TEST(AnimatorControllerTest, BadControllersNameTheProblem) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each controller is built around one mistake. The message is only a fragment to search for,
    // so the wording around it may change without breaking the test.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "A", "clip": "nope"}]})", "unknown clip \"nope\""},
        {R"({"states": [{"name": "A", "spead": 2}]})", "unknown key \"spead\""},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "state \"A\" twice"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exit_time": 1}]})",
         "unknown state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "needs conditions"},
        {R"({"parameters": [{"name": "go", "type": "bool"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "when": [{"trigger": "go"}]}]})",
         "is not a trigger"},
        {R"({"states": [{"name": "A", "clip": "c"}], "clips": {"c": {"tracks": [
             {"property": "anchored_x", "keys": [[1, 0], [0, 5]]}]}}})",
         "time order"},
        {R"({"states": [{"name": "A", "clip": "c"}], "clips": {"c": {"tracks": [
             {"property": "colour", "keys": [[0, 0]]}]}}})",
         "unknown property \"colour\""},
        {R"({"states": [{"name": "A", "clip": "c"}], "clips": {"c": {"tracks": [
             {"property": "active", "keys": [[0, 1]]}]}}})",
         "true or false"},
        {R"({"states": [{"name": "A", "clip": "c"}], "clips": {"c": {"length": 1,
             "events": [{"time": 2, "handler": "Late"}]}}})",
         "after the clip ends"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The second argument is the name the error must quote, so that whoever reads the message
        // knows which file to mend.
        EXPECT_EQ(AnimatorController::parse(c.json, "anim/bad.json", &error), nullptr) << c.json;
        EXPECT_NE(error.find("anim/bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace wz
