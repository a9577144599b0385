// The image element: what it hands the renderer, native size, and its reflected fields.
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include "../render/recording_renderer.h"
#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace wz {
namespace {

// Checks the image element from three sides: the draw record it hands to a recording renderer, the
// size it takes from a sprite, and its fields as set by a layout or copied by a clone. The types
// are registered in SetUp, before the loader looks them up by name. The recorder also answers
// questions about sprites, for set_native_size() and for the loader's check, so both use the same
// entry made in SetUp.
class ImageTest : public testing::Test {
protected:
    void SetUp() override {
        register_platform_types();
        register_image_type(TypeRegistry::instance());
        register_text_type(TypeRegistry::instance());
        // The one sprite the tests treat as known; "nothing" and "nope" are left out on purpose.
        out.native_sizes["elephant"] = {160, 160};
    }
    Engine engine;
    Scene& scene = engine.scene();
    RecordingRenderer out;
};

TEST_F(ImageTest, DrawsItsRectWithTheWorldTransformAndFields) {
    GameObject* o = scene.create("pic");
    o->rect().set_size({200, 100});
    // With the pivot at the corner the local rect starts at 0,0, so the numbers below need no half
    // sizes.
    o->rect().set_pivot({0, 0});
    o->rect().set_world_position({300, 400});
    o->rect().set_local_euler({0, 180, 0});  // turned about y: a mirror
    Image* img = o->add_component<Image>();
    img->set_sprite("elephant");
    img->color = Color{1, 0, 0, 0.5f};
    img->fill_method = FillMethod::Radial360;
    img->fill_amount = 0.25f;
    img->fill_origin = kRadialOriginTop;
    img->fill_clockwise = false;
    img->preserve_aspect = true;
    img->draw(out);
    // An assert rather than an expect, because the next line indexes the first draw and would read
    // past an empty list.
    ASSERT_EQ(out.draws.size(), 1u);
    const ImageDraw& d = out.draws[0].image;
    EXPECT_EQ(d.sprite, "elephant");
    EXPECT_EQ(d.local_rect, (Rect{0, 0, 200, 100}));
    EXPECT_EQ(d.pivot, (Vec2{0, 0}));
    // A half turn about y negates x and leaves y alone, so the flattened transform has a negative
    // determinant.
    EXPECT_LT(d.world.determinant(), 0);
    // Mirrored in x, the corner at 200,100 lands at 300 - 200 = 100 and 400 + 100 = 500.
    Vec2 far_corner = d.world.apply({200, 100});
    EXPECT_NEAR(far_corner.x, 100, 1e-3);
    EXPECT_NEAR(far_corner.y, 500, 1e-3);
    EXPECT_EQ(d.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(d.fill_method, FillMethod::Radial360);
    EXPECT_EQ(d.fill_origin, kRadialOriginTop);
    EXPECT_FALSE(d.fill_clockwise);
    EXPECT_TRUE(d.preserve_aspect);
}

TEST_F(ImageTest, NativeSizeComesFromTheSpriteAndUnknownSpritesKeepTheSize) {
    GameObject* o = scene.create("pic");
    o->rect().set_size({10, 20});
    Image* img = o->add_component<Image>();
    // The unknown sprite comes first, while the size is still 10 by 20; after the known one, an
    // unchanged size would say less.
    img->set_sprite("nothing");
    img->set_native_size(out);
    EXPECT_EQ(o->rect().size(), (Vec2{10, 20}));
    img->set_sprite("elephant");
    img->set_native_size(out);
    EXPECT_EQ(o->rect().size(), (Vec2{160, 160}));
}

TEST_F(ImageTest, LayoutsSetImageAndTextFieldsByName) {
    // The loader asks this callback whether a sprite exists. The name arrives as a view and is
    // copied into the string that the recorder takes.
    LayoutLoader loader([this](std::string_view n) { return out.has_sprite(std::string(n)); });
    LayoutResult r = loader.load_text(R"({
      "name": "Card",
      "components": [{"type": "Image", "sprite": "elephant", "color": "#FF000080",
                      "fill_method": "radial360", "fill_amount": 0.5, "fill_origin": 2,
                      "fill_clockwise": false, "preserve_aspect": true, "sliced": true}],
      "children": [{"name": "Label", "components": [{"type": "Text", "text": "Hi",
                      "font": "arial", "font_size": 48, "alignment": "middle_right",
                      "wrap": false, "best_fit": true, "best_fit_min": 26, "best_fit_max": 52,
                      "line_spacing": 1.2, "language": "ja", "raycast_target": false}]}]
    })",
                                      "card.json", scene.root());
    // Checked before the root is used, with the loader's own messages printed on failure.
    ASSERT_TRUE(r.ok()) << r.error_text();
    Image* img = r.root->get_component<Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->sprite_name(), "elephant");
    // The layout gives the fill method and the text alignment as names, which have to be turned
    // into enum values, while the fill origin is a plain number.
    EXPECT_EQ(img->fill_method, FillMethod::Radial360);
    EXPECT_EQ(img->fill_origin, 2);
    EXPECT_FALSE(img->fill_clockwise);
    EXPECT_TRUE(img->sliced);
    // The last two hex digits of the colour are its alpha: 80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(img->color.a, 128 / 255.f, 1e-3);
    Text* t = r.root->find("Label")->get_component<Text>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->font, "arial");
    EXPECT_EQ(t->alignment, TextAlign::MiddleRight);
    EXPECT_FALSE(t->wrap);
    EXPECT_TRUE(t->best_fit);
    EXPECT_EQ(t->best_fit_max, 52);
    EXPECT_FLOAT_EQ(t->line_spacing, 1.2f);
    EXPECT_EQ(t->language, "ja");
    EXPECT_FALSE(t->raycast_target);

    // A sprite that the callback does not know makes the whole load fail, and the message has to
    // name it so that the layout's author can find it.
    LayoutResult bad =
        loader.load_text(R"({"name": "X", "components": [{"type": "Image", "sprite": "nope"}]})",
                         "bad.json", scene.root());
    EXPECT_FALSE(bad.ok());
    EXPECT_NE(bad.error_text().find("nope"), std::string::npos) << bad.error_text();
}

// The sprite is set through a method and the fill amount is a public field, so this covers both
// ways in which an image holds its state.
TEST_F(ImageTest, ClonesKeepTheFields) {
    GameObject* o = scene.create("pic");
    Image* img = o->add_component<Image>();
    img->set_sprite("elephant");
    img->fill_amount = 0.3f;
    GameObject* copy = scene.instantiate(*o);
    Image* c = copy->get_component<Image>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sprite_name(), "elephant");
    EXPECT_FLOAT_EQ(c->fill_amount, 0.3f);
}

}  // namespace
}  // namespace wz
