// Press triggers through the real input pipeline: first down and last up among the fingers
// holding an element, cancelled fingers, and letting go when the element is hidden or destroyed.
#include "platform/ui/press_trigger.h"

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "widget_fixture.h"

namespace wz {
namespace {

// Checks when a press trigger reports press and release, by queuing finger events and stepping a
// frame after each. The first fixture uses the default mode, where all fingers on the element
// share one hold; the second turns on per_finger and follows several triggers at once. In both,
// listeners write to a log whose exact content is compared, so a repeated or missing call fails
// the test as surely as a wrong one. The car covers x 275 to 475 and y 607 to 727, which leaves
// kOutside clear of it.
constexpr Vec2 kCenter{375, 667};
constexpr Vec2 kOutside{375, 100};

class PressTriggerTest : public WidgetTest {
protected:
    // Types are registered by the base set-up before components are added, and the Swatch is the
    // graphic that catches the fingers. Both listeners write into one log, so the order of press
    // and release is tested too.
    void SetUp() override {
        WidgetTest::SetUp();
        object = element("Car", kCenter, {200, 120});
        object->add_component<Swatch>();
        trigger = object->add_component<PressTrigger>();
        trigger->on_press.add_listener([this] { log += "press "; });
        trigger->on_release.add_listener([this] { log += "release "; });
        frame();
    }

    // Steps a frame per event, so a down and an up are never handled in the same frame.
    void send(InputEvent e) {
        engine.input().queue(std::move(e));
        frame();
    }

    GameObject* object = nullptr;
    PressTrigger* trigger = nullptr;
    std::string log;
};

TEST_F(PressTriggerTest, FingerSequences) {
    struct Case {
        const char* what;
        std::vector<InputEvent> events;
        const char* expected;
        bool held_after;
    };
    // A press has to begin on the element: a finger that lands outside and slides in holds
    // nothing, even if it lifts there. Once begun, the hold no longer depends on where the finger
    // is. With two fingers the count goes 1, 2, 1, 0, and only the steps 0 to 1 and 1 to 0 are
    // reported.
    const Case cases[] = {
        {"down and up on it",
         {InputEvent::finger_down(0, kCenter), InputEvent::finger_up(0, kCenter)},
         "press release ", false},
        {"held down",
         {InputEvent::finger_down(0, kCenter)}, "press ", true},
        {"lifted elsewhere still ends the press",
         {InputEvent::finger_down(0, kCenter), InputEvent::finger_move(0, kOutside),
          InputEvent::finger_up(0, kOutside)},
         "press release ", false},
        {"cancelled",
         {InputEvent::finger_down(0, kCenter), InputEvent::finger_cancel(0)},
         "press release ", false},
        {"down beside it",
         {InputEvent::finger_down(0, kOutside), InputEvent::finger_move(0, kCenter),
          InputEvent::finger_up(0, kCenter)},
         "", false},
        {"a second finger neither presses again nor ends the first one's hold",
         {InputEvent::finger_down(0, kCenter), InputEvent::finger_down(1, kCenter),
          InputEvent::finger_up(0, kCenter)},
         "press ", true},
        {"the last finger up ends it",
         {InputEvent::finger_down(0, kCenter), InputEvent::finger_down(1, kCenter),
          InputEvent::finger_up(0, kCenter), InputEvent::finger_up(1, kCenter)},
         "press release ", false},
    };
    for (const Case& c : cases) {
        log.clear();
        for (const InputEvent& e : c.events) send(e);
        EXPECT_EQ(log, c.expected) << c.what;
        EXPECT_EQ(trigger->is_held(), c.held_after) << c.what;
        // Lift whatever the case left down before the next one.
        send(InputEvent::finger_up(0, kOutside));
        // Finger 1 is still down after the two-finger case that ends held. A release logged by
        // this clean-up is cleared before the next case is compared.
        send(InputEvent::finger_up(1, kOutside));
    }
}

TEST_F(PressTriggerTest, HiddenWhileHeldLetsGoOnceAndNotAgainOnTheLateUp) {
    send(InputEvent::finger_down(0, kCenter));
    // The release is expected at once, with no frame in between. The finger itself is still down
    // in the input, which is why its up arrives later.
    object->set_active(false);
    EXPECT_EQ(log, "press release ");
    EXPECT_FALSE(trigger->is_held());
    // Shown again before the finger lifts, so the late up meets an active element and still must
    // not add a second release.
    object->set_active(true);
    send(InputEvent::finger_up(0, kCenter));
    EXPECT_EQ(log, "press release ") << "the finger that was let go of ends nothing";
    send(InputEvent::finger_down(0, kCenter));
    EXPECT_EQ(log, "press release press ") << "a new press after coming back counts";
    scene.destroy(object);
    frame();
    EXPECT_EQ(log, "press release press ") << "destroyed while held, it tells nobody";
}

// A binding names its handler as text, here the one registered as "Hit" in the base set-up, in
// place of a C++ callback.
TEST_F(PressTriggerTest, LayoutBindingsReachTheirHandlers) {
    auto* counter = scene.create("Script")->add_component<Counter>();
    trigger->on_release.add_binding({counter, "Hit", {}, false});
    send(InputEvent::finger_down(0, kCenter));
    // Still zero after the down: the binding hangs on the release alone.
    EXPECT_EQ(counter->hits, 0);
    send(InputEvent::finger_up(0, kCenter));
    EXPECT_EQ(counter->hits, 1);
}

// With per_finger, every finger's hold is its own: three held at once, each ending with its own
// finger, and no held finger outliving a cancel or a hidden element.
class PerFingerPressTriggerTest : public WidgetTest {
protected:
    // A per-finger trigger that writes "+name" on press and "-name" on release into the log.
    PressTrigger* make(const std::string& name, Vec2 center) {
        // Each trigger is 160 wide, so centres at 200, 375 and 550 give the spans 120 to 280, 295
        // to 455 and 470 to 630, with no overlap.
        GameObject* o = element(name.c_str(), center, {160, 160});
        o->add_component<Swatch>();
        auto* t = o->add_component<PressTrigger>();
        t->per_finger = true;
        // The name is captured by value, since the listener outlives the reference passed to
        // make().
        t->on_press.add_listener([this, name] { log.push_back("+" + name); });
        t->on_release.add_listener([this, name] { log.push_back("-" + name); });
        return t;
    }
    void send(InputEvent e) {
        engine.input().queue(std::move(e));
        frame();
    }

    std::vector<std::string> log;
};

TEST_F(PerFingerPressTriggerTest, ThreeFingersHoldThreeTriggersEachEndingWithItsOwnFinger) {
    PressTrigger* a = make("a", {200, 600});
    PressTrigger* b = make("b", {375, 600});
    PressTrigger* c = make("c", {550, 600});
    frame();
    send(InputEvent::finger_down(0, {200, 600}));
    send(InputEvent::finger_down(1, {375, 600}));
    send(InputEvent::finger_down(2, {550, 600}));
    // All three are held together, so a finger landing on one trigger has not ended the hold on
    // another.
    EXPECT_TRUE(a->is_held() && b->is_held() && c->is_held());
    // A finger sliding off keeps its hold; lifting it anywhere ends it.
    send(InputEvent::finger_move(1, {375, 200}));
    EXPECT_TRUE(b->is_held());
    send(InputEvent::finger_up(1, {375, 200}));
    EXPECT_FALSE(b->is_held());
    EXPECT_TRUE(a->is_held() && c->is_held());
    // A cancel carries no position, only the finger, and still ends that finger's hold with a
    // normal release.
    send(InputEvent::finger_cancel(0));
    send(InputEvent::finger_up(2, {550, 600}));
    // The releases follow the order in which the fingers ended, 1, 0, 2, not the order of the
    // presses. The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "+b", "+c", "-b", "-a", "-c"}));
}

TEST_F(PerFingerPressTriggerTest, PressOnAChildCountsAndHidingEndsTheHoldOnce) {
    PressTrigger* t = make("t", {375, 667});
    // The child covers the middle of the trigger and has its own graphic but no trigger, so a
    // finger at the centre has to count for the parent.
    GameObject* look = element("look", {375, 667}, {100, 100}, t->game_object());
    look->add_component<Swatch>();
    frame();
    send(InputEvent::finger_down(0, {375, 667}));
    EXPECT_EQ(t->held_finger_count(), 1);
    t->game_object()->set_active(false);
    EXPECT_FALSE(t->is_held());
    // This up arrives while the element is still hidden, unlike in the shared-hold test above,
    // where it was shown again first.
    send(InputEvent::finger_up(0, {375, 667}));
    t->game_object()->set_active(true);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"+t", "-t"}));
}

}  // namespace
}  // namespace wz
