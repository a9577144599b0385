// Toggles: a click flips the value, raises the event with it, and shows or hides the check mark.
#include "platform/ui/toggle.h"

#include "widget_fixture.h"

namespace wz {
namespace {

// Clicks a toggle whose check mark is a child Swatch and follows three things: the value, whether
// the mark is enabled, and the list of values reported to the listener. The setters update the
// mark at once, while a direct write to the field shows after the next frame and reports nothing.
constexpr Vec2 kCenter{375, 667};

class ToggleTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* o = element("DoNotAsk", kCenter, {80, 80});
        o->add_component<Swatch>();
        toggle = o->add_component<Toggle>();
        mark = element("Check", kCenter, {60, 60}, o)->add_component<Swatch>();
        toggle->graphic = mark;
        toggle->on_value_changed.add_listener(
            [this](const Value& v) { seen.push_back(*v.as<bool>()); });
        frame();
    }

    void click() {
        // The full sequence of a tap, with the click last, sent straight to the toggle.
        PointerEvent e = at(kCenter);
        toggle->on_pointer_down(e);
        toggle->on_pointer_up(e);
        toggle->on_pointer_click(e);
    }

    Toggle* toggle = nullptr;
    Swatch* mark = nullptr;
    std::vector<bool> seen;
};

TEST_F(ToggleTest, ClickFlipsAndReportsTheNewValue) {
    // A new toggle starts on, which is why the first click reports false.
    ASSERT_TRUE(toggle->is_on);
    EXPECT_TRUE(mark->enabled());
    click();
    EXPECT_FALSE(toggle->is_on);
    EXPECT_FALSE(mark->enabled());
    click();
    EXPECT_TRUE(toggle->is_on);
    EXPECT_TRUE(mark->enabled());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(ToggleTest, SettingTheSameValueRaisesNothing) {
    toggle->set_is_on(true);
    // The silent setter skips the event but still has to hide the mark, and no frame runs before
    // the check.
    toggle->set_is_on_without_notify(false);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(mark->enabled());
}

TEST_F(ToggleTest, NotInteractableIgnoresClicks) {
    toggle->interactable = false;
    click();
    EXPECT_TRUE(toggle->is_on);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ToggleTest, FieldWrittenDirectlyShowsOnTheMark) {
    toggle->is_on = false;
    // Needed because writing the field runs no code in the toggle; the mark catches up here.
    frame();
    EXPECT_FALSE(mark->enabled());
    EXPECT_TRUE(seen.empty()) << "a direct write is not a change the player made";
}

}  // namespace
}  // namespace wz
