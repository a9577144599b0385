// The toolkit's hold on a shell button's taps, and a press that lands on a shell control.
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "toolkit/shell_button_cover.h"
#include "toolkit/shell_press.h"
#include "toolkit_fixture.h"

namespace wz::game {
namespace {

// Asks, in its frame, whether the primary pointer went down on the control: the edge lasts the
// frame only, as for the levels that poll it.
class PressProbe : public ComponentOf<PressProbe> {
public:
    Ref<GameObject> control;
    bool pressed = false;
    bool nulls = false;  // a press counted on no control at all
    void update(float) override {
        pressed = pressed || primary_pressed_on(engine()->input(), control.get());
        nulls = nulls || primary_pressed_on(engine()->input(), nullptr);
    }
};

class ShellControlsTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::instance().add<PressProbe>("PressProbe");
        }
    }

    // A shell button and, drawn over its left half, a panel that catches presses.
    GameObject* build(bool panel_shown) {
        GameObject* root = load(std::string(R"({"name": "Shell", "rect": {"anchor": "stretch", "size": [0, 0]},
          "children": [
            {"name": "Key_Button", "rect": {"pos": [0, 0], "size": [200, 100]},
             "components": [{"type": "Image", "sprite": ""}, {"type": "Button"}]},
            {"name": "panel", "active": )") + (panel_shown ? "true" : "false") + R"(,
             "rect": {"pos": [-50, 0], "size": [100, 100]},
             "components": [{"type": "Image", "sprite": ""}]}]})");
        return root;
    }
};

// Two copies of a level overlap for a frame when it is played again: the button comes back
// with the flag the shell gave it, once the last copy lets go, whichever goes first.
TEST_F(ShellControlsTest, CoverRestoresTheShellsFlagOnceTheLastHolderLetsGo) {
    for (const bool original : {true, false}) {
        GameObject* root = build(false);
        ASSERT_NE(root, nullptr);
        Button* button = root->find("Key_Button")->get_component<Button>();
        Image* image = root->find("Key_Button")->get_component<Image>();
        image->raycast_target = original;
        ShellButtonCover first, second;
        first.take(button, nullptr);
        second.take(button, &first);
        EXPECT_FALSE(image->raycast_target);
        first.give_back(/*other=*/&second);
        EXPECT_FALSE(image->raycast_target);
        EXPECT_FALSE(first.holds());
        EXPECT_TRUE(second.holds());
        second.give_back(/*other=*/nullptr);
        EXPECT_EQ(image->raycast_target, original);
        // Nothing to give back twice, and nothing to hold without a button.
        second.give_back(nullptr);
        second.take(nullptr, nullptr);
        EXPECT_FALSE(second.holds());
        EXPECT_EQ(image->raycast_target, original);
        scene.destroy(root);
        frame();
    }
}

// A cover that takes the button's face hides its image and everything drawn on it, and gives
// each back as the shell had it (a part the shell keeps hidden stays hidden), once the last of
// two overlapping copies lets go; a copy that covers only the taps leaves the face showing.
TEST_F(ShellControlsTest, CoverHidesTheWholeFaceUntilTheLastHolderLetsGo) {
    using Hide = ShellButtonCover::Hide;
    struct Case {
        Hide first, second;
        bool face_hidden;  // while either copy holds
    };
    const Case cases[] = {{Hide::TapsAndFace, Hide::TapsAndFace, true},
                          {Hide::Taps, Hide::TapsAndFace, true},
                          {Hide::TapsAndFace, Hide::Taps, true},
                          {Hide::Taps, Hide::Taps, false}};
    for (const Case& c : cases) {
        GameObject* root = load(R"({"name": "Shell", "rect": {"anchor": "stretch", "size": [0, 0]},
          "children": [
            {"name": "Key_Button", "rect": {"pos": [0, 0], "size": [200, 100]},
             "components": [{"type": "Image", "sprite": ""}, {"type": "Button"}],
             "children": [
               {"name": "Icon", "rect": {"size": [50, 50]},
                "components": [{"type": "Image", "sprite": "", "raycast_target": false}]},
               {"name": "Badge", "active": false, "rect": {"size": [20, 20]},
                "components": [{"type": "Image", "sprite": ""}]}]}]})");
        ASSERT_NE(root, nullptr);
        GameObject* key = root->find("Key_Button");
        Button* button = key->get_component<Button>();
        Image* face = key->get_component<Image>();
        Image* icon = root->find("Key_Button/Icon")->get_component<Image>();
        Image* badge = root->find("Key_Button/Badge")->get_component<Image>();
        badge->set_enabled(false);  // a part the shell itself keeps off
        auto shown = [&] { return face->enabled() && icon->enabled(); };
        auto hidden = [&] { return !face->enabled() && !icon->enabled(); };

        ShellButtonCover first, second;
        first.take(button, nullptr, c.first);
        second.take(button, &first, c.second);
        EXPECT_FALSE(face->raycast_target);
        EXPECT_TRUE(c.face_hidden ? hidden() : shown());
        // The first copy goes; the second still holds, with the flags the shell had.
        first.give_back(&second);
        EXPECT_FALSE(face->raycast_target);
        EXPECT_TRUE(c.face_hidden ? hidden() : shown());
        EXPECT_FALSE(badge->enabled());
        second.give_back(nullptr);
        EXPECT_TRUE(face->raycast_target);
        EXPECT_FALSE(icon->raycast_target);
        EXPECT_TRUE(shown());
        EXPECT_FALSE(badge->enabled()) << "a part the shell keeps off stays off";
        scene.destroy(root);
        frame();
    }
}

// A press counts on the control itself or where nothing catches it, never through a panel
// laid over it, and never beside it.
TEST_F(ShellControlsTest, PressCountsOnlyWhereTheControlIsWhatLiesUnder) {
    struct Case {
        bool panel;
        Vec2 at;
        bool counts;
    };
    const Case cases[] = {{false, {50, 0}, true},  {false, {-50, 0}, true}, {true, {50, 0}, true},
                          {true, {-50, 0}, false}, {false, {150, 0}, false}};
    for (const Case& c : cases) {
        GameObject* root = build(c.panel);
        ASSERT_NE(root, nullptr);
        auto* probe = root->add_component<PressProbe>();
        probe->control = root->find("Key_Button");
        engine.input().queue(InputEvent::finger_down(0, on_screen(c.at)));
        frame();
        EXPECT_EQ(probe->pressed, c.counts) << c.panel << " " << c.at.x;
        EXPECT_FALSE(probe->nulls);
        probe->pressed = false;
        frame();
        engine.input().queue(InputEvent::finger_up(0, on_screen(c.at)));
        frame();
        EXPECT_FALSE(probe->pressed) << "held or let go is no press";
        scene.destroy(root);
        frame();
    }
}

}  // namespace
}  // namespace wz::game
