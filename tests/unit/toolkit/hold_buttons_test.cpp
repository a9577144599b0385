// Held-down buttons: the per-finger flag and the named two-button holds, driven by real fingers.
#include "toolkit/hold_buttons.h"

#include <nlohmann/json.hpp>

#include "toolkit/level_links.h"
#include "toolkit_fixture.h"

namespace wz::game {
namespace {

// Holds two side-by-side buttons with separate fingers and checks the flags they write, either on
// the button itself or in state shared by a level. The layout is built from a component type and
// two names, since the named kinds choose their flag by the button's name. Each finger event is
// followed by a check of both buttons, so a press or release that leaks to the other one shows up.
// The shared flags outlive a layout, so they are reset before each named case.
constexpr Vec2 kLeftPos{-200, 0};
constexpr Vec2 kRightPos{200, 0};
// A screen position used as it is, unlike the two button offsets, which go through on_screen
// first.
constexpr Vec2 kFarAway{700, 1300};

std::string two_buttons(const std::string& type, const std::string& left,
                        const std::string& right) {
    using nlohmann::json;
    auto button = [&](const std::string& name, Vec2 pos) {
        // A braced list of pairs that start with a string becomes a JSON object, while the two
        // plain numbers of "pos" become an array. The extra braces around each component are what
        // make it an object.
        return json{{"name", name},
                    {"rect", {{"pos", {pos.x, pos.y}}, {"size", {200, 200}}}},
                    {"components", {{{"type", "Image"}}, {{"type", type}}}}};
    };
    json layout = {{"name", "Holds"},
                   {"rect", {{"anchor", "stretch"}, {"size", {0, 0}}}},
                   {"children", {button(left, kLeftPos), button(right, kRightPos)}}};
    return layout.dump();
}

// A level script's view: it polls the button in its own update, which runs before its
// children's.
class HoldPoller : public ComponentOf<HoldPoller> {
public:
    Ref<OnButtonLongTap> button;
    bool seen = false;

protected:
    void update(float) override {
        // The reference is tested before use, and seen keeps its last value when there is no
        // button to read.
        if (OnButtonLongTap* b = button.get()) seen = b->isPressed;
    }
};

class HoldButtonsTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The registry is shared by the whole process and SetUp runs for each test, so the type is
        // added only once.
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::instance().add<HoldPoller>("TestHoldPoller");
        }
    }
};

TEST_F(HoldButtonsTest, LongTapIsPressedPerFingerWithTwoButtonsHeld) {
    GameObject* root = load(two_buttons("OnButtonLongTap", "Left", "Right"));
    auto* left = root->find("Left")->get_component<OnButtonLongTap>();
    auto* right = root->find("Right")->get_component<OnButtonLongTap>();
    frame();

    down(on_screen(kLeftPos), 0);
    EXPECT_TRUE(left->isPressed);
    EXPECT_FALSE(right->isPressed);

    down(on_screen(kRightPos), 1);
    EXPECT_TRUE(left->isPressed);
    EXPECT_TRUE(right->isPressed) << "a second finger holds the second button";

    up(on_screen(kLeftPos), 0);
    EXPECT_FALSE(left->isPressed);
    EXPECT_TRUE(right->isPressed) << "lifting one finger leaves the other's hold";

    move(kFarAway, 1);
    // Several frames pass off the button, so a flag that dropped late would be caught too.
    frame(3);
    EXPECT_TRUE(right->isPressed) << "sliding off is not releasing";

    up(kFarAway, 1);
    EXPECT_FALSE(right->isPressed);
}

TEST_F(HoldButtonsTest, LevelPollingBeforeTheButtonSeesThisFramesHold) {
    GameObject* root = load(two_buttons("OnButtonLongTap", "Left", "Right"));
    auto* poller = root->add_component<HoldPoller>();
    poller->button = root->find("Left")->get_component<OnButtonLongTap>();
    frame();
    down(on_screen(kLeftPos));
    // The poller updates before the button does, so the flag must already be set by then. If the
    // button set it in its own update, the poller would see the press one frame late.
    EXPECT_TRUE(poller->seen) << "the frame the finger went down";
    up(on_screen(kLeftPos));
    EXPECT_FALSE(poller->seen) << "the frame it came up";
}

TEST_F(HoldButtonsTest, LongTapHiddenWhileHeldIsNotPressed) {
    GameObject* root = load(two_buttons("OnButtonLongTap", "Left", "Right"));
    GameObject* left = root->find("Left");
    auto* tap = left->get_component<OnButtonLongTap>();
    frame();
    down(on_screen(kLeftPos));
    ASSERT_TRUE(tap->isPressed);
    // No frame is stepped before the check, so hiding the button must clear the flag at once.
    left->set_active(false);
    EXPECT_FALSE(tap->isPressed);
}

TEST_F(HoldButtonsTest, NamedHoldsWriteTheirLevelsFlags) {
    struct Case {
        const char* type;
        const char* left;
        const char* right;
        bool* left_flag;  // null: the name writes nothing
        bool* right_flag;
    };
    // The same name can count for one type and not the other: "Part 1" sets a flag under
    // OnButtonHold2 but not under OnButtonHold, and "3" is the reverse. The null rows check that
    // such names write nothing.
    const Case cases[] = {
        {"OnButtonHold", "3", "4", &Level88Shared::isHold1, &Level88Shared::isHold2},
        {"OnButtonHold2", "Part 1", "Part 2", &Level24Shared::isHold1, &Level24Shared::isHold2},
        {"OnButtonHold", "Part 1", "5", nullptr, nullptr},
        {"OnButtonHold2", "3", "Part 3", nullptr, nullptr},
    };
    bool* all_flags[] = {&Level88Shared::isHold1, &Level88Shared::isHold2, &Level24Shared::isHold1,
                         &Level24Shared::isHold2};
    // Each set flag adds 1. Counting across both levels also catches a button that writes to the
    // other level's flags.
    auto held_flags = [&] {
        int n = 0;
        for (bool* f : all_flags) n += *f;
        return n;
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.left + " / " + c.right);
        // A flag left set by an earlier case would spoil the counts below.
        reset_toolkit_class_state();
        GameObject* root = load(two_buttons(c.type, c.left, c.right));
        frame();

        down(on_screen(kLeftPos), 0);
        if (c.left_flag) {
            EXPECT_TRUE(*c.left_flag);
        }
        if (c.right_flag) {
            EXPECT_FALSE(*c.right_flag);
        }
        down(on_screen(kRightPos), 1);
        // The left finger is still down, so a named pair gives 2 and an unnamed pair 0.
        EXPECT_EQ(held_flags(), c.left_flag ? 2 : 0) << "both held, only the named ones write";

        up(on_screen(kLeftPos), 0);
        // A null flag pointer must not be followed, so unnamed rows rely on the counts alone.
        if (c.left_flag) {
            EXPECT_FALSE(*c.left_flag);
        }
        if (c.right_flag) {
            EXPECT_TRUE(*c.right_flag);
        }
        up(on_screen(kRightPos), 1);
        EXPECT_EQ(held_flags(), 0);

        scene.destroy(root);
        frame();
    }
}

}  // namespace
}  // namespace wz::game
