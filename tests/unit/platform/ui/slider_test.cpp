// Sliders: value from the pointer along the track, range and rounding, events, fill and handle.
#include "platform/ui/slider.h"

#include "widget_fixture.h"

namespace wz {
namespace {

// Turns pointer positions along a track into values, and checks how the value shows on the fill
// and handle children. The range is -10 to 10, so the starting value 0 lies at the middle of the
// track. Listeners collect changes and ended drags in two separate lists. Values arrive from the
// pointer, from set_value() or by writing the field, and the last of these is picked up in frame()
// without an event.
constexpr Vec2 kCenter{375, 600};
constexpr float kWidth = 400;
// The track runs from x 175 to x 575.
constexpr float kLeft = kCenter.x - kWidth / 2;
constexpr float kRight = kCenter.x + kWidth / 2;

class SliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* o = element("Volume", kCenter, {kWidth, 40});
        o->add_component<Swatch>();
        slider = o->add_component<Slider>();
        fill = element("Fill", kCenter, {0, 0}, o);
        handle = element("Handle", kCenter, {40, 40}, o);
        slider->fill_rect = fill;
        slider->handle_rect = handle;
        slider->min_value = -10;
        slider->max_value = 10;
        slider->on_value_changed.add_listener(
            [this](const Value& v) { changes.push_back(*v.as<float>()); });
        slider->on_end_drag.add_listener(
            [this](const Value& v) { ends.push_back(*v.as<float>()); });
        frame();
    }

    // Down at `from`, dragged through to `to`, lifted: as the input layer delivers a drag.
    void drag(float from, float to) {
        PointerEvent e = at({from, kCenter.y});
        slider->on_pointer_down(e);
        // Slider has an event member called on_end_drag, which hides the inherited handler of the
        // same name. Going through the base reference reaches the handler.
        Component& c = *slider;
        c.on_begin_drag(e);
        e.position = {to, kCenter.y};
        c.on_drag(e);
        c.on_end_drag(e);
        slider->on_pointer_up(e);
    }

    Slider* slider = nullptr;
    GameObject* fill = nullptr;
    GameObject* handle = nullptr;
    std::vector<float> changes;
    std::vector<float> ends;
};

TEST_F(SliderTest, PointerPositionSetsTheValue) {
    struct Case {
        float x;
        float value;
    };
    // The value is -10 + 20 * (x - 175) / 400: a quarter along, x is 275 and the value -5.
    const Case cases[] = {
        {kLeft, -10},      {kRight, 10}, {kCenter.x, 0}, {kLeft + kWidth / 4, -5},
        {kLeft - 50, -10},  // past the ends the value stays at the range's ends
        {kRight + 50, 10},
    };
    for (const Case& c : cases) {
        PointerEvent e = at({c.x, kCenter.y});
        // The down alone sets the value; no drag is needed.
        slider->on_pointer_down(e);
        slider->on_pointer_up(e);
        EXPECT_FLOAT_EQ(slider->value, c.value) << "x " << c.x;
    }
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    drag(kCenter.x, kLeft + kWidth / 4);
    EXPECT_FLOAT_EQ(slider->normalized_value(), 0.25f);
    // The fill stretches from the left end to the value, while the handle has both anchors on the
    // same point, so it moves without stretching.
    EXPECT_FLOAT_EQ(fill->rect().anchor_min().x, 0);
    EXPECT_FLOAT_EQ(fill->rect().anchor_max().x, 0.25f);
    EXPECT_FLOAT_EQ(handle->rect().anchor_min().x, 0.25f);
    EXPECT_FLOAT_EQ(handle->rect().anchor_max().x, 0.25f);
}

TEST_F(SliderTest, WholeNumbersRoundToTheNearest) {
    slider->whole_numbers = true;
    PointerEvent e = at({kLeft + kWidth * 0.63f, kCenter.y});  // 2.6 before rounding
    slider->on_pointer_down(e);
    EXPECT_FLOAT_EQ(slider->value, 3);
    // Together the two cases pin the rounding down: cutting off decimals would turn 2.6 into 2,
    // and rounding down would turn -4.4 into -5.
    slider->set_value(-4.4f);
    EXPECT_FLOAT_EQ(slider->value, -4);
}

TEST_F(SliderTest, EndDragReportsTheFinalValueOnce) {
    drag(kRight, kCenter.x);
    EXPECT_EQ(ends, (std::vector<float>{0}));
    // The press at the right end already gives 10, and the drag to the middle gives 0. Lifting
    // there adds no further change.
    EXPECT_EQ(changes, (std::vector<float>{10, 0})) << "one change per value reached";
}

TEST_F(SliderTest, SameValueRaisesNoChange) {
    // 0 is the starting value, so nothing is raised. -30 is clamped to -10 and raises one change,
    // after which -10 is no change.
    slider->set_value(0);
    slider->set_value(-30);
    slider->set_value(-10);
    EXPECT_EQ(changes, (std::vector<float>{-10}));
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
    slider->interactable = false;
    // The right end would give 10, so a slider that listened could not stay at 0 by chance.
    drag(kRight, kRight);
    EXPECT_FLOAT_EQ(slider->value, 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, ValueWrittenDirectlyIsClampedAndShown) {
    slider->value = 25;
    // The field write runs no code, so clamping 25 to 10 and moving the handle wait for this
    // frame.
    frame();
    EXPECT_FLOAT_EQ(slider->value, 10);
    EXPECT_FLOAT_EQ(handle->rect().anchor_min().x, 1);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace wz
