// Pointer hover areas through the real input pipeline: first in, last out, the hovering mouse,
// and leaving when the area is hidden or destroyed.
#include "platform/ui/pointer_hover.h"

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "widget_fixture.h"

namespace wz {
namespace {

// Feeds finger events to the engine one frame at a time and compares the words that the enter and
// exit listeners append to a log. Set-up builds one element, 200 by 400 around kCenter, so it
// covers x 275 to 475 and y 467 to 867, and kOutside lies well below it. Each case leaves pointer
// state behind, so the table test ends every round by moving and lifting the fingers it used.
constexpr Vec2 kCenter{375, 667};
constexpr Vec2 kOutside{375, 100};

class PointerHoverTest : public WidgetTest {
protected:
    // The base set-up has to come first because it registers the component types used here. The
    // Swatch gives pointers a graphic to hit, and the closing frame lets the element go through
    // one step before the first event arrives.
    void SetUp() override {
        WidgetTest::SetUp();
        object = element("Strip", kCenter, {200, 400});
        object->add_component<Swatch>();
        hover = object->add_component<PointerHover>();
        hover->on_enter.add_listener([this] { log += "enter "; });
        hover->on_exit.add_listener([this] { log += "exit "; });
        frame();
    }
    // One event per frame, so the effect of each event is in the log before the next is queued.
    void send(InputEvent e) {
        engine.input().queue(std::move(e));
        frame();
    }

    GameObject* object = nullptr;
    PointerHover* hover = nullptr;
    std::string log;
};

TEST_F(PointerHoverTest, PointerSequences) {
    struct Case {
        const char* what;
        std::vector<InputEvent> events;
        const char* expected;
        bool over_after;
    };
    // The offsets stay inside the strip: 667 + 150 is 817, below its upper edge at 867, so the
    // slide leaves only with the move to kOutside.
    const Case cases[] = {
        {"a finger down on it and lifted",
         {InputEvent::finger_down(0, kCenter), InputEvent::finger_up(0, kCenter)},
         "enter exit ", false},
        {"a finger sliding in and out again",
         {InputEvent::finger_down(0, kOutside), InputEvent::finger_move(0, kCenter),
          InputEvent::finger_move(0, kCenter + Vec2{0, 150}), InputEvent::finger_move(0, kOutside)},
         "enter exit ", false},
        {"moving about inside says nothing more",
         {InputEvent::finger_down(0, kCenter), InputEvent::finger_move(0, kCenter + Vec2{0, 100}),
          InputEvent::finger_move(0, kCenter - Vec2{0, 100})},
         "enter ", true},
        {"a second finger neither enters again nor ends the first one's stay",
         {InputEvent::finger_down(0, kCenter), InputEvent::finger_down(1, kCenter),
          InputEvent::finger_up(1, kCenter)},
         "enter ", true},
        {"the hovering mouse, no button down",
         {InputEvent::finger_move(0, kOutside), InputEvent::finger_move(0, kCenter)},
         "enter ", true},
        {"beside it", {InputEvent::finger_down(0, kOutside), InputEvent::finger_up(0, kOutside)},
         "", false},
    };
    for (const Case& c : cases) {
        log.clear();
        for (const InputEvent& e : c.events) send(e);
        EXPECT_EQ(log, c.expected) << c.what;
        EXPECT_EQ(hover->is_over(), c.over_after) << c.what;
        // A case may end with a finger down or the mouse still hovering. Lifting finger 1 and
        // taking finger 0 outside ends the hover before the next case; the exit this may log is
        // wiped by the clear at the top of the loop.
        send(InputEvent::finger_up(1, kOutside));
        send(InputEvent::finger_move(0, kOutside));
        send(InputEvent::finger_up(0, kOutside));
    }
}

TEST_F(PointerHoverTest, HiddenWhileOverLeavesOnceAndDestroyedTellsNobody) {
    send(InputEvent::finger_down(0, kCenter));
    // No frame is stepped before the checks, so the exit must come from the deactivation itself.
    object->set_active(false);
    EXPECT_EQ(log, "enter exit ");
    EXPECT_FALSE(hover->is_over());
    object->set_active(true);
    send(InputEvent::finger_up(0, kCenter));
    EXPECT_EQ(log, "enter exit ") << "the late exit of the pointer it let go of ends nothing";
    send(InputEvent::finger_down(0, kCenter));
    EXPECT_EQ(log, "enter exit enter ");
    // The finger is still down and over the strip here, so an exit on destruction would show up as
    // a fourth word.
    scene.destroy(object);
    frame();
    EXPECT_EQ(log, "enter exit enter ");
}

}  // namespace
}  // namespace wz
