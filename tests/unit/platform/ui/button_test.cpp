// Buttons: when a click counts, replacing listeners, per-finger hold state and the pressed look.
#include "platform/ui/button.h"

#include "platform/ui/canvas_group.h"
#include "widget_fixture.h"

namespace wz {
namespace {

// Drives a Button through its pointer handlers directly rather than through queued input, so a
// test chooses the exact order of down, up, click, exit and enter. The fixture builds a button
// with a Swatch as its tinted face and a child label, and counts clicks with a listener. The tests
// look at three things that change separately: the click event, the hold state kept by finger, and
// the look (face colour and label offset). Calls to frame() are the frame boundaries that the
// "this frame" flags and directly written fields depend on.
constexpr Vec2 kCenter{375, 667};
constexpr Vec2 kSize{300, 120};

class ButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        object = element("OK", kCenter, kSize);
        face = object->add_component<Swatch>();
        button = object->add_component<Button>();
        button->target_graphic = face;
        button->on_click.add_listener([this] { ++clicks; });
        // A child of the button, so its anchored position shows the press offset and it can stand
        // in for a hit below the button.
        label = element("Label", kCenter, {200, 60}, object);
        frame();
    }

    // What the input layer sends for a tap that lifts over the button.
    void tap(Button* b, int finger = 0) {
        // One event goes through all three handlers, so they agree on the finger. The click is a
        // call of its own: down and up alone do not count as one.
        PointerEvent e = at(kCenter, finger);
        b->on_pointer_down(e);
        b->on_pointer_up(e);
        b->on_pointer_click(e);
    }

    GameObject* object = nullptr;
    GameObject* label = nullptr;
    Swatch* face = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickCountsOnlyWhileInteractable) {
    struct Case {
        const char* what;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer; a case that needs a capture would not compile here.
        void (*set)(Button&, GameObject&);
        int expected;
    };
    const Case cases[] = {
        {"plain", [](Button&, GameObject&) {}, 1},
        {"not interactable", [](Button& b, GameObject&) { b.interactable = false; }, 0},
        {"component disabled", [](Button& b, GameObject&) { b.set_enabled(false); }, 0},
        {"group says no",
         [](Button&, GameObject& o) { o.add_component<CanvasGroup>()->interactable = false; }, 0},
    };
    for (const Case& c : cases) {
        // A fresh object for each case keeps a disabled component or an added group from leaking
        // into the next one. They all sit at the same spot, which does no harm because tap() names
        // its button instead of hit testing.
        GameObject* o = element(c.what, kCenter, kSize);
        auto* b = o->add_component<Button>();
        int n = 0;
        b->on_click.add_listener([&n] { ++n; });
        c.set(*b, *o);
        tap(b);
        EXPECT_EQ(n, c.expected) << c.what;
        // The query must agree with what the tap did, so the same expected count is read as a yes
        // or no.
        EXPECT_EQ(b->accepts_pointer(), c.expected == 1) << c.what;
    }
}

TEST_F(ButtonTest, PressAndReleaseWithoutClickDoNotFire) {
    PointerEvent e = at(kCenter);
    button->on_pointer_down(e);
    button->on_pointer_up(e);  // lifted elsewhere: the input layer sends no click
    EXPECT_EQ(clicks, 0);
    tap(button);
    EXPECT_EQ(clicks, 1) << "one click per tap";
}

// The event holds two kinds of receiver, callables and bindings that name a component and a
// method, and clearing must drop both.
TEST_F(ButtonTest, RemoveAllListenersDropsLayoutBindingsToo) {
    auto* counter = scene.create("Script")->add_component<Counter>();
    button->on_click.add_binding({counter, "Hit", {}, false});
    tap(button);
    // Both receivers have to fire once first; otherwise the unchanged counts after the clearing
    // would prove nothing.
    ASSERT_EQ(counter->hits, 1);
    ASSERT_EQ(clicks, 1);

    int replaced = 0;
    button->on_click.remove_all_listeners();
    // Added after the clearing, to show that the emptied event still takes listeners. The second
    // tap then raises this count alone.
    button->on_click.add_listener([&replaced] { ++replaced; });
    tap(button);
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(replaced, 1);
}

TEST_F(ButtonTest, TwoFingersHoldTwoButtonsIndependently) {
    GameObject* other_object = element("Other", {375, 300}, kSize);
    auto* other = other_object->add_component<Button>();
    frame();

    // The second argument is the finger id, which later lets is_pressed_by(1) and is_pressed_by(0)
    // tell the two holds apart.
    PointerEvent a = at(kCenter, 0), b = at({375, 300}, 1);
    button->on_pointer_down(a);
    other->on_pointer_down(b);
    EXPECT_TRUE(button->is_pressed());
    EXPECT_TRUE(other->is_pressed());
    EXPECT_TRUE(button->pressed_this_frame());
    // Ends the frame of the press: the hold outlasts it, the pressed_this_frame() flag does not.
    frame();
    EXPECT_TRUE(button->is_pressed()) << "still held in later frames";
    EXPECT_FALSE(button->pressed_this_frame());

    button->on_pointer_up(a);
    EXPECT_FALSE(button->is_pressed());
    EXPECT_TRUE(button->released_this_frame());
    // Lifting finger 0 must leave the other button's hold by finger 1 alone, so hold state cannot
    // be shared between buttons.
    EXPECT_TRUE(other->is_pressed());
    EXPECT_TRUE(other->is_pressed_by(1));
    EXPECT_FALSE(other->is_pressed_by(0));
    frame();
    EXPECT_FALSE(button->released_this_frame());
    other->on_pointer_up(b);
    EXPECT_FALSE(other->is_pressed());
}

// The count goes from 2 to 1 to 0, and the release is reported at the last step. Reporting it at
// the first lift would end a hold that finger 1 still keeps up.
TEST_F(ButtonTest, HeldUntilEveryPressingFingerLifts) {
    PointerEvent f0 = at(kCenter, 0), f1 = at(kCenter, 1);
    button->on_pointer_down(f0);
    button->on_pointer_down(f1);
    EXPECT_EQ(button->pressing_finger_count(), 2);
    button->on_pointer_up(f0);
    EXPECT_TRUE(button->is_pressed());
    EXPECT_FALSE(button->released_this_frame());
    button->on_pointer_up(f1);
    EXPECT_FALSE(button->is_pressed());
    EXPECT_TRUE(button->released_this_frame());
}

TEST_F(ButtonTest, SlidingOffKeepsTheHoldButDropsThePressedLook) {
    // Colour and label position are read before the press, since they are the resting look that
    // the later checks compare against.
    const Color own = face->color;
    const Vec2 label_at = label->rect().anchored_position();
    PointerEvent e = at(kCenter);
    button->on_pointer_down(e);
    EXPECT_NE(face->color, own) << "a pressed button darkens";
    // World y grows upwards, so subtracting the offset moves the label down.
    EXPECT_EQ(label->rect().anchored_position(), label_at - Vec2(0, kDefaultPressOffset));

    // Leaving the button ends the look but not the hold, because the finger is still down.
    button->on_pointer_exit(e);
    EXPECT_TRUE(button->is_pressed());
    EXPECT_EQ(face->color, own);
    EXPECT_EQ(label->rect().anchored_position(), label_at);

    // Coming back with the same finger restores the pressed look without a new down event.
    button->on_pointer_enter(e);
    EXPECT_EQ(label->rect().anchored_position(), label_at - Vec2(0, kDefaultPressOffset));
    button->on_pointer_up(e);
    EXPECT_EQ(face->color, own);
    EXPECT_EQ(label->rect().anchored_position(), label_at);
}

TEST_F(ButtonTest, ColourSetWhilePressedSurvivesTheRelease) {
    PointerEvent e = at(kCenter);
    button->on_pointer_down(e);
    const Color grey = Color::rgba8(130, 130, 130);
    // Written while the press tint is showing. If the release simply put back the colour saved at
    // the press, this write would be lost.
    face->color = grey;
    // Lets the button go through an update with the new colour in place before the finger lifts.
    frame();
    button->on_pointer_up(e);
    EXPECT_EQ(face->color, grey);
}

TEST_F(ButtonTest, DisabledTintFollowsTheFieldAndGoesBack) {
    const Color own = face->color;
    button->interactable = false;  // scripts write the field directly
    // A plain field write runs no code in the button, so the tint appears, and later goes away,
    // with the next frame.
    frame();
    // The tint multiplies the face's own alpha rather than replacing it, so a half transparent
    // face would become fainter still.
    EXPECT_EQ(face->color.a, own.a * kDisabledTint.a);
    button->interactable = true;
    frame();
    EXPECT_EQ(face->color, own);
}

TEST_F(ButtonTest, HidingWhilePressedReleasesAndRestoresTheLook) {
    const Vec2 label_at = label->rect().anchored_position();
    PointerEvent e = at(kCenter);
    button->on_pointer_down(e);
    // No up event arrives before the checks and no frame runs, so hiding has to drop the hold and
    // put the label back by itself.
    object->set_active(false);
    EXPECT_FALSE(button->is_pressed());
    EXPECT_EQ(label->rect().anchored_position(), label_at);
    object->set_active(true);
    button->on_pointer_up(e);  // the late lift of that finger changes nothing
    EXPECT_FALSE(button->is_pressed());
}

// The copy is taken in the middle of a press. The finger belongs to the original, and no lift
// would reach the copy to end a hold it had inherited.
TEST_F(ButtonTest, CloneOfAPressedButtonStartsAtRest) {
    PointerEvent e = at(kCenter);
    button->on_pointer_down(e);
    GameObject* copy = scene.instantiate(*object);
    auto* copied = copy->get_component<Button>();
    EXPECT_FALSE(copied->is_pressed());
    // The reference must be redirected to the copy's own Swatch; if it still pointed at the
    // original's, pressing the copy would tint the wrong object.
    EXPECT_EQ(copied->target_graphic.get(), copy->get_component<Swatch>());
}

// The search starts at the object itself and goes up through its parents, so a hit on the label or
// on the button's own object gives the same button, and an object with none above it gives null.
TEST_F(ButtonTest, OwningFindsTheButtonAboveAHit) {
    EXPECT_EQ(Button::owning(label), button);
    EXPECT_EQ(Button::owning(object), button);
    EXPECT_EQ(Button::owning(scene.create("Loose")), nullptr);
}

}  // namespace
}  // namespace wz
