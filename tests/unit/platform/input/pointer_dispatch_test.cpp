// Pointer routing through the real frame: hit testing, press/click, drags, hover and many fingers.
#include "platform/input/pointer_dispatch.h"

#include "input_test_support.h"
#include "platform/input/pointer_control.h"
#include "platform/input/raycast_filter.h"

namespace wz {
namespace {

using testing_support::InputFixture;
using testing_support::journal;

constexpr PointerEventMask kEveryKind = kPointerDown | kPointerUp | kPointerClick | kPointerEnter |
                                        kPointerExit | kBeginDrag | kDrag | kEndDrag;

// Writes "object.kind" for every pointer event it is asked to hear.
class Recorder : public ComponentOf<Recorder> {
public:
    // Also decides routing: a kind left out here passes on to the nearest ancestor that handles
    // it.
    PointerEventMask mask = kEveryKind;
    // Copies of the begin, drag and end events in the order they came; the handlers get a
    // reference, so the values are saved here.
    std::vector<PointerEvent> drags;

    PointerEventMask pointer_events() const override { return mask; }
    void on_pointer_down(PointerEvent&) override { note("down"); }
    void on_pointer_up(PointerEvent&) override { note("up"); }
    void on_pointer_click(PointerEvent&) override { note("click"); }
    void on_pointer_enter(PointerEvent&) override { note("enter"); }
    void on_pointer_exit(PointerEvent&) override { note("exit"); }
    void on_begin_drag(PointerEvent& e) override {
        note("begin_drag");
        drags.push_back(e);
    }
    void on_drag(PointerEvent& e) override {
        note("drag");
        drags.push_back(e);
    }
    void on_end_drag(PointerEvent& e) override {
        note("end_drag");
        drags.push_back(e);
    }

private:
    void note(const char* kind) { journal().push_back(game_object()->name() + "." + kind); }
};

// Clips hits on its object and subtree to its own rect, as a rect mask would.
class ClipRect : public ComponentOf<ClipRect>, public RaycastFilter {
public:
    // A point outside this rect rules out the whole subtree, even where a child sticks out.
    bool raycast_passes(Vec2 p) const override { return rect_transform().contains_screen_point(p); }
};

class FakeButton : public ComponentOf<FakeButton>, public PointerControl {
public:
    bool interactable = true;
    // Lets a test turn the control off while its graphic stays hittable.
    bool accepts_pointer() const override { return interactable; }
};

class PointerDispatchTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        static bool registered = false;
        if (!registered) {
            registered = true;
            auto& r = TypeRegistry::instance();
            r.add<Recorder>("TestRecorder");
            r.add<ClipRect>("TestClipRect");
            r.add<FakeButton>("TestFakeButton");
        }
    }
    Recorder* recorded(const std::string& name, Vec2 center, Vec2 size,
                       GameObject* parent = nullptr) {
        return block(name, center, size, parent)->add_component<Recorder>();
    }
    std::vector<std::string> take_journal() {
        // journal() returns a reference, but `auto` makes a copy, so the clear below does not
        // empty the result. Taking the journal this way means the next check sees new lines alone.
        auto j = journal();
        journal().clear();
        return j;
    }
};

using Lines = std::vector<std::string>;

TEST_F(PointerDispatchTest, RaycastFindsTheTopmostTargetAsDrawn) {
    GameObject* back = block("back", {375, 600}, {600, 600});
    GameObject* front = block("front", {375, 600}, {200, 200});
    block("front_child", {300, 600}, {50, 50}, front);
    block("hidden", {450, 600}, {60, 60})->set_active(false);
    block("ghost", {375, 750}, {60, 60})->get_component<Graphic>()->raycast_target = false;
    block("switched_off", {375, 450}, {60, 60})->get_component<Graphic>()->set_enabled(false);
    // Made without a graphic, so the clip itself cannot be hit. It spans x 150 to 250, while its
    // child spans 50 to 350; x = 270 is therefore inside the child but clipped away.
    GameObject* clip = block("clip", {200, 400}, {100, 100}, back, false);
    clip->add_component<ClipRect>();
    block("clipped", {200, 400}, {300, 300}, clip);
    (void)front;

    struct Case {
        Vec2 point;
        const char* expected;  // "" for nothing
    };
    const Case cases[] = {
        {{375, 600}, "front"},        // later sibling over earlier
        {{300, 600}, "front_child"},  // child over its parent
        {{450, 600}, "front"},        // inactive object on top is skipped
        {{375, 750}, "back"},         // not a raycast target
        {{375, 450}, "back"},         // graphic switched off
        {{200, 400}, "clipped"},      // inside the clip rect
        {{270, 400}, "back"},         // outside the clip: the clipped child does not catch it
        {{700, 1300}, ""},            // nothing there
    };
    for (const Case& c : cases) {
        GameObject* hit = input.raycast(c.point);
        // No hit is compared as an empty name, matching the "" in the table.
        EXPECT_EQ(hit ? hit->name() : std::string(), c.expected)
            << "at " << c.point.x << "," << c.point.y;
    }
}

TEST_F(PointerDispatchTest, ClickOnlyWhenReleasedOverThePressedTarget) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // down at the first point, moves, up at the last
        Lines expected;
    };
    // The blocks are 200 wide, so A spans x 100 to 300 and B 450 to 650; `outside` is above both.
    const Vec2 a{200, 600}, b{550, 600}, outside{375, 1200};
    const std::vector<Case> cases = {
        {"tap", {a, a}, {"A.enter", "A.down", "A.up", "A.click", "A.exit"}},
        {"release over another button",
         {a, b},
         {"A.enter", "A.down", "A.exit", "B.enter", "A.up", "B.exit"}},
        {"out and back in",
         {a, outside, a},
         {"A.enter", "A.down", "A.exit", "A.enter", "A.up", "A.click", "A.exit"}},
    };
    for (const Case& c : cases) {
        // Takes away the previous case's pair, so that find() and the journal deal with one A and
        // one B.
        scene.destroy(scene.find("A"));
        scene.destroy(scene.find("B"));
        frame();
        // No drag kinds in the mask, so long moves between the points do not turn into drags.
        for (auto* r : {recorded("A", a, {200, 200}), recorded("B", b, {200, 200})})
            r->mask = kPointerDown | kPointerUp | kPointerClick | kPointerEnter | kPointerExit;
        journal().clear();
        press(c.path.front());
        // Moves through the inner points alone, as the release carries the last one. With two
        // points the loop does not run and the finger jumps straight to the release.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
        release(c.path.back());
        // Hover is brought up to date before the release is judged: on B, A.exit and B.enter come
        // before A.up. The up still goes to the pressed A, but there is no click. The final exit
        // comes because a lifted finger hovers over nothing.
        EXPECT_EQ(take_journal(), c.expected) << c.what;
    }
}

TEST_F(PointerDispatchTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    GameObject* panel = block("panel", {375, 600}, {400, 400});
    panel->add_component<Recorder>()->mask = kPointerClick | kPointerDown | kPointerUp;
    // The label is what gets hit but has no handler of its own, so all three events go to the
    // panel.
    block("label", {375, 600}, {100, 50}, panel);
    tap({375, 600});
    EXPECT_EQ(take_journal(), (Lines{"panel.down", "panel.up", "panel.click"}));
}

TEST_F(PointerDispatchTest, DragBeginsOnlyPastTheThreshold) {
    Recorder* r = recorded("card", {375, 600}, {300, 300});
    r->mask = kBeginDrag | kDrag | kEndDrag;
    press({375, 600});
    move({375 + kDragThreshold, 600});
    EXPECT_TRUE(take_journal().empty()) << "exactly the threshold is still a tap";
    // One pixel further starts the drag, and the same frame sends both begin_drag and the first
    // drag.
    move({375 + kDragThreshold + 1, 600});
    move({400, 620});
    release({400, 620});
    EXPECT_EQ(take_journal(),
              (Lines{"card.begin_drag", "card.drag", "card.drag", "card.end_drag"}));
    // Guards the indexing below: 0 is the begin, 1 and 2 are the drags, 3 is the end.
    ASSERT_EQ(r->drags.size(), 4u);
    EXPECT_EQ(r->drags[2].position, (Vec2{400, 620}));
    // The move before ended at x = 375 + 10 + 1 = 386. The literal holds for a threshold of 10 and
    // has to change with it.
    EXPECT_EQ(r->drags[2].delta, (Vec2{400 - 386, 20}));
    EXPECT_EQ(r->drags[2].press_position, (Vec2{375, 600}));
}

TEST_F(PointerDispatchTest, DraggingSomethingElseTakesThePressAway) {
    GameObject* list = block("list", {375, 600}, {600, 600});
    list->add_component<Recorder>()->mask = kBeginDrag | kDrag | kEndDrag;
    GameObject* item = block("item", {375, 600}, {200, 200}, list);
    // The item takes presses and the list takes drags, so press and drag land on different
    // objects.
    item->add_component<Recorder>()->mask = kPointerDown | kPointerUp | kPointerClick;
    press({375, 600});
    move({375, 640});
    // The list's begin_drag comes first, then the item gets its up early, and the first drag
    // follows.
    EXPECT_EQ(take_journal(), (Lines{"item.down", "list.begin_drag", "item.up", "list.drag"}));
    // The finger returns from y 640 to 600, so the release sends one more drag before the end. It
    // is over the item again, yet the press was already ended and cannot click.
    release({375, 600});
    EXPECT_EQ(take_journal(), (Lines{"list.drag", "list.end_drag"})) << "no second up, no click";
}

TEST_F(PointerDispatchTest, DraggingThePressTargetItselfKeepsItsClick) {
    Recorder* r = recorded("piece", {375, 600}, {300, 300});
    // kDrag alone is enough to be dragged; the begin and end kinds are optional.
    r->mask = kPointerDown | kPointerUp | kPointerClick | kDrag;
    // 45 pixels in 3 steps is 15 a move, so the first one is already past the threshold and all
    // three count as drags. Press and drag target are the same object, so the press lives on until
    // the release.
    drag({375, 600}, {420, 600}, 3);
    EXPECT_EQ(take_journal(), (Lines{"piece.down", "piece.drag", "piece.drag", "piece.drag",
                                     "piece.up", "piece.click"}));
}

TEST_F(PointerDispatchTest, EnterAndExitFollowTheFingerAcrossObjects) {
    GameObject* area = block("area", {375, 600}, {700, 300});
    area->add_component<Recorder>()->mask = kPointerEnter | kPointerExit;
    for (auto* n : {"left", "right"}) {
        Vec2 c = n == std::string("left") ? Vec2{200, 600} : Vec2{550, 600};
        // These blocks sit inside the area, so hovering one of them also hovers the area.
        block(n, c, {100, 100}, area)->add_component<Recorder>()->mask =
            kPointerEnter | kPointerExit;
    }
    press({200, 600});
    move({375, 600});
    move({550, 600});
    move({375, 1000});
    release({375, 1000});
    // Enter and exit run from the child outwards. The area is entered once and stays hovered while
    // the finger goes from left to right; it is left when the finger goes above it, so the release
    // adds nothing.
    EXPECT_EQ(take_journal(), (Lines{"left.enter", "area.enter", "left.exit", "right.enter",
                                     "right.exit", "area.exit"}));
}

TEST_F(PointerDispatchTest, FingersHoldDifferentTargetsAtOnce) {
    const Vec2 spots[] = {{150, 300}, {375, 300}, {600, 300}};
    const char* names[] = {"aa", "bb", "cc"};
    for (int i = 0; i < 3; ++i)
        recorded(names[i], spots[i], {100, 100})->mask = kPointerDown | kPointerUp | kPointerClick;
    // Both rounds use the same blocks, so the second also shows that the first left no press
    // behind.
    for (int fingers : {2, 3}) {
        journal().clear();
        for (int f = 0; f < fingers; ++f) input.queue(InputEvent::finger_down(f, spots[f]));
        frame();
        EXPECT_EQ(input.touch_count(), fingers);
        for (int f = 0; f < fingers; ++f)
            EXPECT_EQ(input.pointers().press_target(f), scene.find(names[f])) << "finger " << f;
        // Finger 1 lifts in a frame of its own, while the others must keep their targets.
        release(spots[1], 1);
        EXPECT_EQ(input.pointers().press_target(0), scene.find("aa")) << "others stay pressed";
        for (int f = 0; f < fingers; ++f)
            if (f != 1) input.queue(InputEvent::finger_up(f, spots[f]));
        frame();
        // Downs come in finger order, then finger 1's release, then the rest in finger order. For
        // two fingers: aa.down, bb.down, bb.up, bb.click, aa.up, aa.click.
        Lines expected;
        for (int f = 0; f < fingers; ++f) expected.push_back(std::string(names[f]) + ".down");
        for (const char* e : {"bb.up", "bb.click", "aa.up", "aa.click"}) expected.push_back(e);
        if (fingers == 3) expected.insert(expected.end(), {"cc.up", "cc.click"});
        EXPECT_EQ(take_journal(), expected) << fingers << " fingers";
    }
}

TEST_F(PointerDispatchTest, FullScreenMaskBlocksEverythingUnderIt) {
    recorded("answer", {375, 600}, {200, 200});
    // Has no handler at all, yet it is the topmost hit. Events go from the hit object to its
    // ancestors, not to what is drawn beneath it, so the answer hears nothing.
    GameObject* mask = block("mask", {375, 667}, {750, 1334});
    tap({375, 600});
    EXPECT_TRUE(take_journal().empty());
    EXPECT_EQ(input.raycast({375, 600}), mask);
    mask->set_active(false);
    tap({375, 600});
    // Searches for the click because this recorder keeps its full mask and logs enter, down and up
    // too.
    EXPECT_NE(std::find(journal().begin(), journal().end(), "answer.click"), journal().end());
}

TEST_F(PointerDispatchTest, CancelEndsThePressWithoutAClick) {
    recorded("hold", {375, 600}, {200, 200})->mask = kPointerDown | kPointerUp | kPointerClick;
    press({375, 600});
    // A cancel gives no position. The pressed object still gets its up, so it is not left pressed,
    // but no click follows even though the finger did not move.
    input.queue(InputEvent::finger_cancel(0));
    frame();
    EXPECT_EQ(take_journal(), (Lines{"hold.down", "hold.up"}));
}

TEST_F(PointerDispatchTest, IsOverControlLooksAtTheTopmostHitAndItsAncestors) {
    GameObject* button = block("hint", {100, 1200}, {120, 120});
    auto* control = button->add_component<FakeButton>();
    block("hint_label", {100, 1200}, {60, 30}, button);
    // Has a graphic but no control, so a hit on it answers false, just like the empty point after
    // it.
    block("background", {375, 400}, {750, 800});
    EXPECT_TRUE(input.is_over_control({100, 1200})) << "the label is part of the button";
    EXPECT_FALSE(input.is_over_control({375, 400}));
    EXPECT_FALSE(input.is_over_control({700, 1300}));
    // The button is still there and still hit; accepts_pointer() now says no, and that decides the
    // answer.
    control->interactable = false;
    EXPECT_FALSE(input.is_over_control({100, 1200}));
    control->interactable = true;
    // A later root object, so it becomes the topmost hit. Neither it nor its ancestors hold a
    // control, and the button beneath is not looked at.
    block("cover", {100, 1200}, {300, 300});
    EXPECT_FALSE(input.is_over_control({100, 1200})) << "something on top hides it";
}

}  // namespace
}  // namespace wz
