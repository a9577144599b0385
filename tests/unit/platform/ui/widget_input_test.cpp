// Widgets driven through the real input pipeline: fingers queued, frames stepped, as a player.
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/press_trigger.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "widget_fixture.h"

namespace wz {
namespace {

// Drives buttons, a scroll view, a slider, a mask and a hold pad with queued finger events. The
// helpers queue one event and step one frame, so a check after them sees the widget's reaction;
// where a test needs two events in the same frame, or a cancel, it queues them itself. Each test
// steps a frame after building its widgets and before the first touch. Results are read from
// counters and lists filled by listeners, and from the widgets' own state.
class WidgetInputTest : public WidgetTest {
protected:
    // Makes a button of 200 by 100 around the centre. The listener keeps the pointer, so the
    // counter must live for as long as clicks can arrive; tests may hand the same counter to
    // several buttons.
    Button* make_button(const char* name, Vec2 center, int* clicks, GameObject* parent = nullptr) {
        GameObject* o = element(name, center, {200, 100}, parent);
        o->add_component<Swatch>();
        auto* b = o->add_component<Button>();
        b->on_click.add_listener([clicks] { ++*clicks; });
        return b;
    }

    void down(Vec2 p, int finger = 0) {
        input().queue(InputEvent::finger_down(finger, p));
        frame();
    }
    void move(Vec2 p, int finger = 0) {
        input().queue(InputEvent::finger_move(finger, p));
        frame();
    }
    void up(Vec2 p, int finger = 0) {
        input().queue(InputEvent::finger_up(finger, p));
        frame();
    }
    Input& input() { return engine.input(); }
};

TEST_F(WidgetInputTest, ClickFiresOnceOnReleaseOverTheButton) {
    int clicks = 0;
    make_button("OK", {375, 667}, &clicks);
    frame();
    down({375, 667});
    EXPECT_EQ(clicks, 0) << "nothing on the way down";
    // Lifted a few units from where it went down, but still inside the button, so the click
    // counts.
    up({380, 670});
    EXPECT_EQ(clicks, 1);
    frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetInputTest, ReleasedElsewhereOrNotInteractableGivesNoClick) {
    int clicks = 0;
    Button* b = make_button("OK", {375, 667}, &clicks);
    frame();
    down({375, 667});
    // The button ends at y 717, so this is far off it. The press survives the move, and it is the
    // place of the lift that denies the click.
    move({375, 1100});
    EXPECT_TRUE(b->is_pressed()) << "the finger still holds it off the button";
    up({375, 1100});
    EXPECT_FALSE(b->is_pressed());
    b->interactable = false;
    down({375, 667});
    up({375, 667});
    // Covers both halves of the test: the lift outside, and the full tap on the button while it is
    // not interactable.
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetInputTest, TwoFingersHoldTwoButtons) {
    int clicks = 0;
    Button* left = make_button("Part 1", {200, 667}, &clicks);
    Button* right = make_button("Part 2", {550, 667}, &clicks);
    frame();
    // Both downs are queued before a single frame, so fingers arriving together must each find
    // their own button.
    input().queue(InputEvent::finger_down(0, {200, 667}));
    input().queue(InputEvent::finger_down(1, {550, 667}));
    frame();
    EXPECT_TRUE(left->is_pressed() && right->is_pressed());
    up({550, 667}, 1);
    EXPECT_TRUE(left->is_pressed());
    EXPECT_FALSE(right->is_pressed());
    // The counter is shared, so 1 means that the lifted finger clicked the right button and the
    // left one, still held, has not clicked.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetInputTest, CancelledFingerReleasesWithoutClick) {
    int clicks = 0;
    Button* b = make_button("OK", {375, 667}, &clicks);
    frame();
    down({375, 667});
    // A cancel ends the press where the finger stands, over the button, where an ordinary lift
    // would have clicked.
    input().queue(InputEvent::finger_cancel(0));
    frame();
    EXPECT_FALSE(b->is_pressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetInputTest, DragStartedOnAButtonInAScrollViewScrollsInstead) {
    GameObject* view = element("List", {375, 667}, {400, 400});
    view->add_component<Swatch>();
    auto* scroll = view->add_component<ScrollRect>();
    view->add_component<RectMask>();
    GameObject* content = scene.create("Content", view);
    // Anchor and pivot are both the top left corner, so the content hangs from the top of the view
    // at y 867. At 1200 high in a view of 400 it has 800 to scroll.
    content->rect().set_anchors({0, 1}, {0, 1});
    content->rect().set_pivot({0, 1});
    content->rect().set_size({400, 1200});
    scroll->content = content;
    scroll->horizontal = false;
    int clicks = 0;
    // Near the top of the view, inside the content.
    make_button("Row", {375, 800}, &clicks, content);
    frame();
    Vec2 before = content->rect().world_position();

    down({375, 800});
    // Moves up 100 in steps of 20, one per frame, like a real drag. The row gives up its click
    // once the scroll view takes the finger.
    for (float y = 820; y <= 900; y += 20) move({375, y});
    up({375, 900});
    EXPECT_EQ(clicks, 0);
    // Only the direction is checked, so the test does not depend on how far the finger must travel
    // before scrolling begins.
    EXPECT_GT(content->rect().world_position().y, before.y);
}

TEST_F(WidgetInputTest, SliderFollowsTheFingerAndReportsTheRelease) {
    GameObject* o = element("Slider", {375, 600}, {400, 40});
    o->add_component<Swatch>();
    auto* s = o->add_component<Slider>();
    std::vector<float> ends;
    // Records only what is reported at the end of a drag; the value comes boxed and is read back
    // as a float.
    s->on_end_drag.add_listener([&](const Value& v) { ends.push_back(*v.as<float>()); });
    frame();
    // The slider spans x 175 to 575, so the position maps to the value as (x - 175) / 400: 375
    // gives 0.5, 575 gives 1 and 175 gives 0. The down alone already sets it.
    down({375, 600});
    EXPECT_FLOAT_EQ(s->value, 0.5f);
    move({475, 600});
    move({575, 600});
    EXPECT_FLOAT_EQ(s->value, 1);
    move({175, 600});
    up({175, 600});
    EXPECT_FLOAT_EQ(s->value, 0);
    // One entry for the whole gesture, holding the final value; the 0.5 and 1 passed on the way
    // are not reported here.
    EXPECT_EQ(ends, (std::vector<float>{0}));
}

TEST_F(WidgetInputTest, MaskedPartsOfAButtonCatchNothing) {
    GameObject* window = element("Window", {375, 667}, {100, 100});
    window->add_component<RectMask>();
    int clicks = 0;
    make_button("Wide", {375, 667}, &clicks, window);  // 200 wide, half of it clipped away
    frame();
    // The button covers x 275 to 475 but the window only 325 to 425. So 460 is on the button yet
    // clipped and catches nothing, while 400 is inside both and clicks.
    down({460, 667});
    up({460, 667});
    EXPECT_EQ(clicks, 0);
    down({400, 667});
    up({400, 667});
    EXPECT_EQ(clicks, 1);
}

// A hold pad hears one press for the first finger and one release for the last, also when the
// holding finger slid off before lifting; a pad switched off mid-hold lets go once.
TEST_F(WidgetInputTest, PressTriggerReportsTheHoldNotEachFinger) {
    GameObject* o = element("Pad", {375, 667}, {300, 200});
    o->add_component<Swatch>();
    auto* pad = o->add_component<PressTrigger>();
    std::vector<std::string> heard;
    pad->on_press.add_listener([&heard] { heard.push_back("press"); });
    pad->on_release.add_listener([&heard] { heard.push_back("release"); });
    frame();

    down({375, 667});
    down({400, 667}, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"press"});
    // The second finger lifts first, and the first then slides off the pad, which ends at y 567.
    // Neither ends the hold, so nothing new is heard until finger 0 lifts.
    up({400, 667}, 1);
    move({375, 100});
    EXPECT_EQ(heard, std::vector<std::string>{"press"}) << "finger 0 still holds";
    up({375, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "release"}));

    heard.clear();
    down({375, 667});
    // Hidden for a full frame and shown again while the finger stays down. The release has to come
    // from the hiding, and the later up must not add another.
    o->set_active(false);
    frame();
    o->set_active(true);
    up({375, 667});
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "release"}));
    EXPECT_FALSE(pad->is_held());
}

}  // namespace
}  // namespace wz
