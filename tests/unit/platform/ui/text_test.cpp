// The text label: what it hands the renderer and what it leaves out.
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <limits>

#include "../render/recording_renderer.h"
#include "platform/engine.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"

namespace wz {
namespace {

// Checks the text label without running frames: the tests set its fields, call draw() on a
// recording renderer and read back what was recorded, or call set_number() and read the text. The
// types must be registered before a label is added or its handler is looked up by name. The scene
// is a reference into the engine, so the engine has to be declared before it.
class TextTest : public testing::Test {
protected:
    void SetUp() override {
        register_platform_types();
        register_text_type(TypeRegistry::instance());
    }
    Engine engine;
    Scene& scene = engine.scene();
    RecordingRenderer out;
};

TEST_F(TextTest, HandsTheRendererItsFieldsRectAndTransform) {
    GameObject* o = scene.create("label");
    o->rect().set_size({680, 150});
    o->rect().set_world_position({375, 1100});
    o->rect().set_local_scale({2, 2, 1});
    Text* t = o->add_component<Text>();
    t->text = "Wake the owl!";
    t->font = "sans-bold";
    t->font_size = 48;
    t->alignment = TextAlign::MiddleCenter;
    t->best_fit = true;
    t->best_fit_min = 26;
    t->language = "ar";
    t->color = Color::rgba8(200, 40, 10, 128);
    t->draw(out);
    // An assertion that stops the test, because the next line indexes the first draw.
    ASSERT_EQ(out.draws.size(), 1u);
    const TextDraw& d = out.draws[0].text;
    EXPECT_EQ(d.text, "Wake the owl!");
    EXPECT_EQ(d.font, "sans-bold");
    EXPECT_EQ(d.font_size, 48);
    EXPECT_EQ(d.alignment, TextAlign::MiddleCenter);
    EXPECT_TRUE(d.best_fit);
    EXPECT_EQ(d.best_fit_min, 26);
    EXPECT_EQ(d.language, "ar");
    EXPECT_EQ(d.color, Color::rgba8(200, 40, 10, 128));
    // The rect is in the label's own space around its centre and leaves out the scale: 680 by 150
    // starts at -340, -75.
    EXPECT_EQ(d.local_rect, (Rect{-340, -75, 680, 150}));
    // The scale enters through the transform: the corner 340, 75 doubles to 680, 150 and is then
    // shifted by the label's position 375, 1100.
    Vec2 corner = d.world.apply({340, 75});
    EXPECT_NEAR(corner.x, 375 + 680, 1e-3);
    EXPECT_NEAR(corner.y, 1100 + 150, 1e-3);
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    GameObject* o = scene.create("label");
    Text* t = o->add_component<Text>();
    t->draw(out);
    EXPECT_TRUE(out.draws.empty());
}

TEST_F(TextTest, ShowsNumbersWholeWhereTheyAreWholeAndOtherwiseToTwoDecimals) {
    struct Case {
        float value;
        const char* shown;
    };
    // Rounding to two decimals comes before trailing zeros and the sign are settled: 1.004 becomes
    // 1.00 and shows as 1, and -0.004 rounds to zero and shows without a minus. Large values are
    // written out in digits, not with an exponent.
    const Case cases[] = {
        {27, "27"},       {0, "0"},          {-0.f, "0"},         {-3, "-3"},
        {0.5f, "0.5"},    {2.25f, "2.25"},   {1.004f, "1"},       {-0.004f, "0"},
        {1e9f, "1000000000"},
        {std::numeric_limits<float>::infinity(), "∞"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    GameObject* o = scene.create("label");
    Text* t = o->add_component<Text>();
    for (const Case& c : cases) {
        // One label serves all cases, so each call must replace the text left by the previous one.
        t->set_number(c.value);
        EXPECT_EQ(t->text, c.shown) << c.value;
    }
}

TEST_F(TextTest, ASlidersValueReachesALabelThroughTheLayoutsBinding) {
    // Takes the route by name: the handler is found in the registry and called with a boxed float,
    // which must end in the same formatting as a direct call.
    const HandlerInfo* h = TypeRegistry::instance().find("Text")->handler("set_number");
    ASSERT_NE(h, nullptr);
    GameObject* o = scene.create("label");
    Text* t = o->add_component<Text>();
    h->call(*t, Value(12.f));
    EXPECT_EQ(t->text, "12");
}

}  // namespace
}  // namespace wz
