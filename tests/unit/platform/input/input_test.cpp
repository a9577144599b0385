// Polling state through the real frame: keys, tilt, focus, touches, the primary pointer, text.
#include "platform/input/input.h"

#include "input_test_support.h"
#include "platform/base/log.h"
#include "platform/input/keys.h"

namespace wz {
namespace {

using testing_support::InputFixture;
using testing_support::journal;

// Checks the state that game code polls from Input, as seen during a frame and after it. Tests
// queue events and run a frame; Poller copies what its update sees into a Seen, which they read
// back through seen(). This detour is needed because key edges, pointer edges and typed text are
// gone when the frame returns, while held keys, tilt and focus can be asked of `input` directly.
// Focus notices go to the shared journal instead, which the base fixture empties before every
// test.
class FocusWatcher : public ComponentOf<FocusWatcher> {
public:
    void on_application_focus(bool focused) override {
        journal().push_back(focused ? "back" : "lost");
    }
};

// What the game sees when it polls during a frame: edges are gone once the frame has ended.
struct Seen {
    bool q_held = false, q_down = false, q_up = false;
    // Includes fingers that came up during this frame.
    std::vector<Touch> touches;
    bool primary_down = false, primary_up = false, primary_held = false;
    Vec2 primary_position;
    float mouse_y = 0;
    std::string typed;
};

class Poller : public ComponentOf<Poller> {
public:
    // Overwritten by every update, so it shows the latest frame alone.
    Seen seen;

protected:
    void update(float) override {
        Input& in = engine()->input();
        // The values go in by position and must follow the field order of Seen; several neighbours
        // are bools, so a swap would still compile. The mixed "q" and "Q" also show that case does
        // not matter. The touches start empty and are filled below.
        seen = {in.key("q"),       in.key_down("Q"), in.key_up("q"),    {},
                in.primary_down(), in.primary_up(),  in.primary_held(), in.primary_position(),
                in.mouse_y_axis(), in.typed_text()};
        for (int i = 0; i < in.touch_count(); ++i) seen.touches.push_back(in.touch(i));
    }
};

class InputTest : public InputFixture {
protected:
    void SetUp() override {
        // Runs first: it registers the platform types and clears the journal.
        InputFixture::SetUp();
        // The registry is shared by all tests of the process while SetUp runs for each, so the
        // types are added once.
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::instance().add<FocusWatcher>("TestFocusWatcher");
            TypeRegistry::instance().add<Poller>("TestPoller");
        }
        poller = scene.create("poller")->add_component<Poller>();
    }
    const Seen& seen() const { return poller->seen; }
    // Not owned: the component lives in the scene of this fixture's engine.
    Poller* poller = nullptr;
};

TEST(KeyNames, OneSpellingPerKeyWhateverTheCase) {
    struct Case {
        const char* given;
        const char* canonical;  // null: not a key
    };
    // Names must match in full: "Spacebar" does not pass as "Space". Function keys run from F1 to
    // F12 without leading zeros.
    const Case cases[] = {{"q", "Q"},         {"Q", "Q"},           {"7", "7"},
                          {"space", "Space"}, {"ESCAPE", "Escape"}, {"f1", "F1"},
                          {"F12", "F12"},     {"F13", nullptr},     {"F0", nullptr},
                          {"F01", nullptr},   {"", nullptr},        {"Spacebar", nullptr},
                          {"?", nullptr}};
    for (const Case& c : cases) {
        auto k = canonical_key_name(c.given);
        if (c.canonical) {
            // Stops the test here, since the next line would read an empty optional.
            ASSERT_TRUE(k.has_value()) << c.given;
            EXPECT_EQ(*k, c.canonical);
        } else {
            EXPECT_FALSE(k.has_value()) << c.given;
        }
    }
}

TEST_F(InputTest, KeyEdgesLastOnlyTheFrameTheyHappenedIn) {
    input.queue(InputEvent::key_down("q"));
    frame();
    EXPECT_TRUE(seen().q_down);
    EXPECT_TRUE(seen().q_held);
    // Asks `input` after the frame, where Poller's copy above still shows the edge.
    EXPECT_FALSE(input.key_down("Q")) << "after the frame the edge is gone";
    EXPECT_TRUE(input.key("Q"));
    frame();
    EXPECT_FALSE(seen().q_down) << "held is not pressed again";
    EXPECT_TRUE(seen().q_held);
    // The key is already held, so this makes no new edge.
    input.queue(InputEvent::key_down("Q"));  // a repeat from a held key
    frame();
    EXPECT_FALSE(seen().q_down);
    input.queue(InputEvent::key_up("Q"));
    frame();
    EXPECT_TRUE(seen().q_up);
    EXPECT_FALSE(seen().q_held);
    frame();
    EXPECT_FALSE(seen().q_up);
}

TEST_F(InputTest, UnknownKeysAreNeverHeldAndSaySo) {
    // Without this, a line logged by an earlier test could satisfy the check below.
    Log::clear_recent();
    input.queue(InputEvent::key_down("Hyper"));
    frame();
    EXPECT_FALSE(input.key("Hyper"));
    EXPECT_TRUE(Log::contains("Hyper"));
}

TEST_F(InputTest, TiltStartsUprightAndHoldsUntilChanged) {
    EXPECT_EQ(input.acceleration(), (Vec3{0, -1, 0}));
    input.queue(InputEvent::tilt({0, 0, -1}));
    // One reading lasts for all three frames; tilt is state, not an edge.
    frames(3);
    EXPECT_EQ(input.acceleration(), (Vec3{0, 0, -1}));
    input.queue(InputEvent::tilt({6, 0, 0}));
    input.queue(InputEvent::tilt({-6, 0, 0}));
    frame();
    // The reading comes back with its length of 6: it is neither clamped nor normalised.
    EXPECT_EQ(input.acceleration(), (Vec3{-6, 0, 0})) << "the frame sees the last reading";
}

TEST_F(InputTest, FocusChangesReachEveryLiveComponentOnce) {
    scene.create("a")->add_component<FocusWatcher>();
    GameObject* hidden = scene.create("hidden");
    hidden->add_component<FocusWatcher>();
    // Of the three watchers this one is inactive and hears nothing, hence two journal lines below.
    hidden->set_active(false);
    scene.create("b")->add_component<FocusWatcher>();
    input.queue(InputEvent::focus(false));
    // Focus is already lost, so the second event changes nothing and sends no notice.
    input.queue(InputEvent::focus(false));
    frame();
    EXPECT_FALSE(input.focused());
    EXPECT_EQ(journal(), (std::vector<std::string>{"lost", "lost"}));
    journal().clear();
    input.queue(InputEvent::focus(true));
    frame();
    EXPECT_TRUE(input.focused());
    EXPECT_EQ(journal(), (std::vector<std::string>{"back", "back"}));
}

TEST_F(InputTest, TouchesCarryPhaseAndDeltaAndLingerForTheFrameTheyEnd) {
    press({100, 100}, 0);
    ASSERT_EQ(seen().touches.size(), 1u);
    EXPECT_EQ(seen().touches[0].phase, TouchPhase::Began);
    press({300, 300}, 1);
    ASSERT_EQ(seen().touches.size(), 2u);
    EXPECT_EQ(seen().touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(seen().touches[1].finger, 1);
    // Two moves in one frame add up: from (300, 300) to (320, 290) is (20, -10), and the position
    // is the last one.
    input.queue(InputEvent::finger_move(1, {310, 300}));
    input.queue(InputEvent::finger_move(1, {320, 290}));
    frame();
    EXPECT_EQ(seen().touches[1].phase, TouchPhase::Moved);
    EXPECT_EQ(seen().touches[1].delta, (Vec2{20, -10})) << "since the end of the previous frame";
    release({100, 100}, 0);
    ASSERT_EQ(seen().touches.size(), 2u) << "a finger that came up still counts this frame";
    EXPECT_EQ(seen().touches[0].phase, TouchPhase::Ended);
    frame();
    ASSERT_EQ(seen().touches.size(), 1u);
    // Finger 1 has moved up to index 0: an index into the touches is not a finger number. Use
    // find_touch() to look one up by finger.
    EXPECT_EQ(seen().touches[0].finger, 1);
    EXPECT_EQ(input.touch_count(), 1);
    EXPECT_EQ(input.find_touch(1)->position, (Vec2{320, 290}));
}

TEST_F(InputTest, PrimaryPointerEdgesHeldStateAndMouseAxis) {
    // A move without a press sets the position but holds nothing.
    input.queue(InputEvent::finger_move(0, {50, 50}));  // the mouse hovering
    frame();
    EXPECT_FALSE(seen().primary_held);
    press({200, 400});
    EXPECT_TRUE(seen().primary_down);
    EXPECT_TRUE(seen().primary_held);
    // The pointer jumped from y 50 to 400 with the press, and that is left out of the axis.
    EXPECT_FLOAT_EQ(seen().mouse_y, 0) << "landing somewhere new is not movement";
    move({200, 430});
    EXPECT_FALSE(seen().primary_down);
    // The axis is a tenth of the pixels moved: 430 - 400 = 30 gives 3.
    EXPECT_FLOAT_EQ(seen().mouse_y, 3);
    EXPECT_EQ(seen().primary_position, (Vec2{200, 430}));
    frame();
    EXPECT_FLOAT_EQ(seen().mouse_y, 0);
    press({600, 600}, 1);
    EXPECT_FALSE(seen().primary_down) << "only finger 0 is the primary pointer";
    release({200, 420});
    EXPECT_TRUE(seen().primary_up);
    EXPECT_FALSE(seen().primary_held);
    // The release carries a new position, and its movement counts: 420 - 430 = -10 gives -1.
    EXPECT_FLOAT_EQ(seen().mouse_y, -1);
    frame();
    EXPECT_FALSE(seen().primary_up);
    EXPECT_FALSE(input.primary_held());
}

TEST_F(InputTest, TypedTextIsThereForOneFrame) {
    input.queue(InputEvent::typed("8"));
    // A second character in the same frame is appended in order; it takes more than one byte in
    // UTF-8 and must arrive whole.
    input.queue(InputEvent::typed("٠"));
    frame();
    EXPECT_EQ(seen().typed, "8٠");
    frame();
    EXPECT_EQ(seen().typed, "");
}

}  // namespace
}  // namespace wz
