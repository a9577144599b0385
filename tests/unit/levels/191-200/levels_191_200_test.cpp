// Levels 191-200 in the real shell: the rules a play reaches only with exact timing — success
// paths run twice, the spin's length and turn, taps past the last snow.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../batch_level.h"

namespace wz::game::test {
namespace {

using Levels191To200 = BatchLevel;

// A success path that runs again before the first has finished passes the level once.
TEST_F(Levels191To200, SecondDropsWhileSolvingPassOnce) {
    struct Case {
        int level;
        std::string dragged, target, handler;
        int between;  // frames between the two drops
    };
    const Case cases[] = {{195, "ren", "yanTong", "onRenDragEnd", 10},
                          {196, "gutou", "mouth", "onGutouDragEnd", 0}};
    for (const Case& c : cases) {
        ASSERT_NE(play(c.level), nullptr);
        if (c.level == 196) call("onGiftBtnClk");
        GameObject* dragged = object(c.dragged);
        dragged->rect().set_anchored_position(object(c.target)->rect().anchored_position());
        call(c.handler);
        step(c.between);
        call(c.handler);
        step(60);
        EXPECT_TRUE(flag("isPassed")) << c.level;
        EXPECT_FALSE(shown(c.dragged)) << c.level;
        EXPECT_EQ(engine.services().haptics.take_since_last_check().size(), 1u) << c.level;
        step(90);
        EXPECT_TRUE(passed()) << c.level;
    }
}

// A spin lasts five seconds and turns the wheel clockwise by about 2500 degrees; the button
// does nothing while it turns, and a spin ending with the plank on says no and may be retried.
TEST_F(Levels191To200, Level194SpinsFiveSecondsAndOnlyWinsWithoutThePlank) {
    ASSERT_NE(play(194), nullptr);
    GameObject* wheel = object("rotater");
    float turned = 0;
    float last = wheel->rect().local_euler().z;
    auto track = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
            const float z = wheel->rect().local_euler().z;
            turned += std::fmod(last - z + 720.f, 360.f);
            last = z;
        }
    };
    call("onRotateBtnClk");
    track(120);
    call("onRotateBtnClk");
    track(175);
    EXPECT_TRUE(flag("_isRot"));
    EXPECT_FALSE(shown("wrong"));
    track(10);
    EXPECT_FALSE(flag("_isRot"));
    EXPECT_TRUE(shown("wrong"));
    EXPECT_NEAR(turned, 2500.f, 20.f);
    EXPECT_FALSE(flag("isPassed"));
    object("fenge")->rect().set_anchored_position({200, 200});
    call("onFengeDragEnd");
    EXPECT_FALSE(shown("fenge"));
    call("onRotateBtnClk");
    track(305);
    EXPECT_TRUE(flag("isPassed"));
}

// The fifth tap's last flake finishes the tree; taps after it shake the tree and move no snow.
TEST_F(Levels191To200, Level199TapsAfterTheFifthOnlyShake) {
    ASSERT_NE(play(199), nullptr);
    for (int i = 0; i < 5; ++i) call("onSdsBtnClk");
    step(30);
    EXPECT_TRUE(flag("isPassed"));
    const float landed = object("snowLayer/snow(7)")->rect().anchored_position().y;
    EXPECT_FLOAT_EQ(landed, -453.f);
    call("onSdsBtnClk");
    step(40);
    EXPECT_EQ(number("_clkNum"), 6);
    EXPECT_FLOAT_EQ(object("snowLayer/snow(7)")->rect().anchored_position().y, landed);
    EXPECT_EQ(engine.services().haptics.take_since_last_check().size(), 1u);
}

}  // namespace
}  // namespace wz::game::test
