// QuickDrag through the real frame: following the finger, its events, switching off, the mask.
#include "platform/gestures/quick_drag.h"

#include "gesture_test_support.h"
#include "platform/input/pointer_dispatch.h"

namespace wz {
namespace {

using testing_support::GestureFixture;

// Plays finger events through the engine frame by frame and checks where a QuickDrag leaves its
// object and which events it sends. draggable() builds a block with a QuickDrag and listens to its
// three events, each adding a Seen to one list shared by the test's elements, so order and
// contents can be checked afterwards. The fixture's finger helpers queue an event and step a
// frame, so positions are read when that frame is over. Coordinates have y growing upwards.
struct Seen {
    std::string kind;
    Vec2 position, delta, start;
    GameObject* object = nullptr;
};

class QuickDragTest : public GestureFixture {
protected:
    QuickDrag* draggable(const std::string& name, Vec2 center, Vec2 size = {200, 200}) {
        GameObject* g = block(name, center, size);
        auto* d = g->add_component<QuickDrag>();
        for (auto [event, kind] :
             {std::pair{&d->on_drag_start, "start"}, std::pair{&d->on_drag, "drag"},
              std::pair{&d->on_drag_end, "end"}}) {
            // The init-capture gives each listener its own string; before C++20 a structured
            // binding cannot be captured by name. The gesture is copied when the event fires,
            // since later moves change it.
            event->add_listener([this, d, kind = std::string(kind)](const Value& v) {
                const DragGesture& gs = d->gesture();
                // The event passes an object id, not a pointer; a value without an id is recorded
                // as a null object.
                auto id = v.as<ObjectId>();
                seen.push_back({kind, gs.position, gs.delta, gs.start_position,
                                id ? Ref<GameObject>(*id).get() : nullptr});
            });
        }
        return d;
    }
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const Seen& s : seen) out.push_back(s.kind);
        return out;
    }
    std::vector<Seen> seen;
};

using Kinds = std::vector<std::string>;

TEST_F(QuickDragTest, FollowsTheFingerKeepingTheGrabOffset) {
    QuickDrag* d = draggable("gift", {300, 500});
    GameObject* gift = d->game_object();
    press({320, 480});  // 20 right of and 20 below the centre
    // A move of exactly kDragThreshold does not start the drag; the distance has to be exceeded.
    move({320 + kDragThreshold, 480});
    EXPECT_FALSE(d->is_dragging()) << "not past the threshold yet";
    EXPECT_EQ(gift->rect().world_position(), (Vec2{300, 500}));
    move({400, 600});
    EXPECT_TRUE(d->is_dragging());
    // The finger took hold at (20, -20) from the centre, so a finger at (400, 600) puts the centre
    // at (380, 620).
    EXPECT_EQ(gift->rect().world_position(), (Vec2{380, 620}));
    move({410, 580});
    release({410, 580});
    EXPECT_FALSE(d->is_dragging());
    EXPECT_EQ(gift->rect().world_position(), (Vec2{390, 600}));

    // Two moves past the threshold give four events: the first sends start and drag, the second
    // sends drag, and the release sends end.
    ASSERT_EQ(kinds(), (Kinds{"start", "drag", "drag", "end"}));
    EXPECT_EQ(seen[0].position, (Vec2{400, 600}));
    EXPECT_EQ(seen[0].delta, (Vec2{80, 120})) << "the first delta runs from the down point";
    EXPECT_EQ(seen[1].delta, seen[0].delta) << "the starting move is also the first drag";
    EXPECT_EQ(seen[2].delta, (Vec2{10, -20}));
    EXPECT_EQ(seen[3].position, (Vec2{410, 580}));
    for (const Seen& s : seen) {
        EXPECT_EQ(s.start, (Vec2{320, 480}));
        EXPECT_EQ(s.object, gift) << "each event passes the dragged object";
    }
}

TEST_F(QuickDragTest, KeptInsideAnAreaItSlidesAlongTheEdgeTheFingerWentPast) {
    GameObject* panel = block("panel", {375, 600}, {500, 400}, nullptr, /*graphic=*/false);  // x 125..625, y 400..800
    QuickDrag* d = draggable("cup", {300, 600}, {100, 100});
    d->keep_inside = panel;
    GameObject* cup = d->game_object();
    press({300, 600});
    move({340, 600});
    EXPECT_EQ(cup->rect().world_position(), (Vec2{340, 600})) << "free inside";
    move({700, 650});
    // The whole cup stays inside, not just its centre: 625 less half its width of 100 is 575,
    // while y 650 is within range and follows the finger.
    EXPECT_EQ(cup->rect().world_position(), (Vec2{575, 650})) << "held at the right edge";
    move({100, 900});
    // Each axis is held on its own: x is 125 + 50 = 175 and y is 800 - 50 = 750.
    EXPECT_EQ(cup->rect().world_position(), (Vec2{175, 750})) << "held in the top left corner";
    release({100, 900});
    EXPECT_EQ(cup->rect().world_position(), (Vec2{175, 750}));
}

TEST_F(QuickDragTest, SwitchedOffMidDragTheDragEndsAndTheFingerLetsGo) {
    QuickDrag* d = draggable("lamp", {300, 500});
    press({300, 500});
    move({350, 500});
    move({400, 500});
    // Added after the recording listener from draggable(), and the expected list has the third
    // drag recorded before the end that the switch-off causes.
    ListenerId off = d->on_drag.add_listener([d] { d->set_enabled(false); });
    move({450, 500});
    EXPECT_FALSE(d->is_dragging());
    EXPECT_EQ(kinds(), (Kinds{"start", "drag", "drag", "drag", "end"}));
    Vec2 left_at = d->game_object()->rect().world_position();
    // The move that led to the switch-off has still been applied, so the lamp rests at 450 and not
    // at 400.
    EXPECT_EQ(left_at, (Vec2{450, 500}));
    // Without this the listener would switch the component off again and hide a drag that wrongly
    // went on.
    d->on_drag.remove_listener(off);
    move({500, 500});
    d->set_enabled(true);
    move({550, 500});
    release({550, 500});
    EXPECT_EQ(d->game_object()->rect().world_position(), left_at)
        << "switching back on does not pick up the finger that was let go";
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(QuickDragTest, AListenerThatPutsTheElementBackWinsForThatFrame) {
    QuickDrag* d = draggable("food", {300, 500});
    RectTransform& rt = d->game_object()->rect();
    Vec2 home = rt.anchored_position();
    d->on_drag.add_listener([&] {
        if (d->gesture().position.y <= 250) rt.set_anchored_position(home);
    });
    // The steps end at y 450, 400, 350 and 300, all above the limit of 250, so the listener leaves
    // the element under the finger.
    drag({300, 500}, {300, 300}, 4);
    EXPECT_EQ(rt.world_position(), (Vec2{300, 300}));
    // The moves go to y 275 and then 250. Only the second reaches the limit, and the release at
    // the same point must not pull the element back to the finger.
    drag({300, 300}, {300, 250}, 2);
    EXPECT_EQ(rt.world_position(), (Vec2{300, 500}));
}

// Counts clicks, but only those that arrive while interactable is true, so the count shows whether
// a click came before or after a change of that flag.
class ClickCounter : public ComponentOf<ClickCounter> {
public:
    bool interactable = true;
    int clicks = 0;
    PointerEventMask pointer_events() const override { return kPointerDown | kPointerClick; }
    void on_pointer_click(PointerEvent&) override {
        if (interactable) ++clicks;
    }
};

TEST_F(QuickDragTest, AButtonOnTheDraggedObjectStillClicksUnlessTheLevelSwitchesItOff) {
    // The type registry is one instance for the whole process, so the type is added once even if
    // the test is repeated in the same run.
    static bool registered = false;
    if (!registered) {
        registered = true;
        TypeRegistry::instance().add<ClickCounter>("TestClickCounter");
    }
    QuickDrag* d = draggable("fish", {300, 500});
    auto* button = d->game_object()->add_component<ClickCounter>();
    drag({300, 500}, {400, 500}, 3);
    EXPECT_EQ(button->clicks, 1) << "the drag does not swallow the press";
    // If the drag end came before the click, interactable would be true again by then and the
    // count would reach 2.
    d->on_drag_start.add_listener([button] { button->interactable = false; });
    d->on_drag_end.add_listener([button] { button->interactable = true; });
    drag({400, 500}, {500, 500}, 3);
    EXPECT_EQ(button->clicks, 1) << "the click is judged before the drag end switches it back";
    EXPECT_TRUE(button->interactable);
}

TEST_F(QuickDragTest, TakesFingersFromChildrenButNotThroughWhatIsOnTop) {
    QuickDrag* d = draggable("box", {300, 500});
    // The box covers y 400 to 600 and the handle y 600 to 640, so a press at 620 meets only the
    // handle. The handle has no QuickDrag of its own, and the drag goes to its parent.
    block("handle", {300, 620}, {40, 40}, d->game_object());  // sticks out above the box
    drag({300, 620}, {300, 720}, 2);
    EXPECT_EQ(d->game_object()->rect().world_position(), (Vec2{300, 600}));

    // Created last and as large as 750 by 1334, the mask lies over the box and takes the press. It
    // has no QuickDrag, so nothing moves.
    GameObject* mask = block("mask", {375, 667}, {750, 1334});
    drag({300, 600}, {100, 100}, 2);
    EXPECT_EQ(d->game_object()->rect().world_position(), (Vec2{300, 600}));
    EXPECT_EQ(seen.size(), 4u) << "only the first drag's start, two moves and end";
    (void)mask;
}

TEST_F(QuickDragTest, ADraggableChildMovesAlone) {
    QuickDrag* outer = draggable("tray", {375, 500}, {400, 400});
    GameObject* cup = block("cup", {375, 500}, {100, 100}, outer->game_object());
    cup->add_component<QuickDrag>();
    // The press meets the cup, whose own QuickDrag takes the finger before the tray's can.
    drag({375, 500}, {375, 600}, 2);
    EXPECT_EQ(outer->game_object()->rect().world_position(), (Vec2{375, 500}));
    EXPECT_EQ(cup->rect().world_position(), (Vec2{375, 600}));
}

TEST_F(QuickDragTest, EachFingerDragsItsOwnElement) {
    QuickDrag* a = draggable("car1", {200, 300});
    QuickDrag* b = draggable("car2", {550, 300});
    // Queued by hand because press() and move() each step a frame, while here both fingers have to
    // act within the same one.
    input.queue(InputEvent::finger_down(0, {200, 300}));
    input.queue(InputEvent::finger_down(1, {550, 300}));
    frame();
    input.queue(InputEvent::finger_move(0, {200, 400}));
    input.queue(InputEvent::finger_move(1, {550, 200}));
    frame();
    EXPECT_EQ(a->game_object()->rect().world_position(), (Vec2{200, 400}));
    EXPECT_EQ(b->game_object()->rect().world_position(), (Vec2{550, 200}));
}

}  // namespace
}  // namespace wz
