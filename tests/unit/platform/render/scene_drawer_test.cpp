// The draw pass: tree order, skipped inactive parts, group opacity, mask clips, deferred sizes.
#include "platform/render/scene_drawer.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_types.h"
#include "recording_renderer.h"

namespace wz {
namespace {

using Order = std::vector<std::string>;

// Builds small trees of widgets in the engine's scene, runs the draw pass into a recording
// renderer and compares what was drawn, in which order and with what opacity and clip. Each
// graphic is recorded under its sprite name or text, so a whole pass reads as a list of names.
// Several tests change one switch and draw again, so that the second list shows the effect of that
// switch alone.
class SceneDrawerTest : public testing::Test {
protected:
    void SetUp() override {
        register_platform_types();
        register_widget_types(TypeRegistry::instance());
        register_image_type(TypeRegistry::instance());
        register_text_type(TypeRegistry::instance());
    }

    Image* image(const char* name, GameObject* parent = nullptr) {
        GameObject* o = scene.create(name, parent);
        Image* i = o->add_component<Image>();
        i->set_sprite(name);
        return i;
    }

    // Empties the record first, so a second call in the same test returns its own pass and not
    // both.
    Order draw() {
        out.draws.clear();
        draw_scene(scene, out);
        return out.order();
    }

    Engine engine;
    // Bound to the engine above, which must therefore be declared first.
    Scene& scene = engine.scene();
    RecordingRenderer out;
};

TEST_F(SceneDrawerTest, ParentsFirstThenChildrenInSiblingOrder) {
    Image* a = image("a");
    image("a1", a->game_object());
    image("a2", a->game_object());
    Image* b = image("b");
    GameObject* label = scene.create("label", b->game_object());
    label->add_component<Text>()->text = "hi";
    EXPECT_EQ(draw(), (Order{"a", "a1", "a2", "b", "hi"}));

    b->game_object()->set_as_first_sibling();
    EXPECT_EQ(draw(), (Order{"b", "hi", "a", "a1", "a2"}));
}

TEST_F(SceneDrawerTest, InactiveObjectsHideTheirSubtreeDisabledGraphicsOnlyThemselves) {
    Image* a = image("a");
    image("a1", a->game_object());
    Image* b = image("b");
    image("b1", b->game_object());
    a->game_object()->set_active(false);
    b->set_enabled(false);
    EXPECT_EQ(draw(), (Order{"b1"}));
    // Templates are never drawn.
    image("template", scene.templates());
    EXPECT_EQ(draw(), (Order{"b1"}));
}

TEST_F(SceneDrawerTest, CanvasGroupsMultiplyTheirSubtreeOpacity) {
    Image* outer = image("outer");
    outer->color.a = 0.8f;
    outer->game_object()->add_component<CanvasGroup>()->alpha = 0.5f;
    Image* inner = image("inner", outer->game_object());
    inner->game_object()->add_component<CanvasGroup>()->alpha = 0.5f;
    // A second group on the same object, with an opacity of zero: if it counted while switched
    // off, "inner" would vanish.
    CanvasGroup* off = inner->game_object()->add_component<CanvasGroup>();
    off->alpha = 0;
    off->set_enabled(false);  // a switched-off group changes nothing
    image("after");
    draw();
    ASSERT_EQ(out.draws.size(), 3u);
    // The image's own 0.8 times its group's 0.5. The child below has 0.5 * 0.5 = 0.25, which shows
    // that groups pass down the tree and the parent's colour does not.
    EXPECT_FLOAT_EQ(out.draws[0].alpha, 0.4f);
    EXPECT_FLOAT_EQ(out.draws[1].alpha, 0.25f);
    EXPECT_FLOAT_EQ(out.draws[2].alpha, 1);

    off->set_enabled(true);
    // At zero opacity the image is left out of the pass altogether, not drawn with an alpha of 0.
    EXPECT_EQ(draw(), (Order{"outer", "after"}));
}

TEST_F(SceneDrawerTest, RectMasksClipTheirSubtreeOnly) {
    Image* masked = image("masked");
    GameObject* m = masked->game_object();
    m->rect().set_size({100, 50});
    m->rect().set_world_position({200, 300});
    m->add_component<RectMask>();
    image("child", m);
    image("outside");
    draw();
    ASSERT_EQ(out.draws.size(), 3u);
    ASSERT_TRUE(out.draws[0].clip.has_value());
    // The mask is 100 by 50 around (200, 300), so its lower left is (200 - 50, 300 - 25). The
    // masked object's own image is clipped as well as its child.
    EXPECT_EQ(*out.draws[0].clip, (Rect{150, 275, 100, 50}));
    EXPECT_EQ(out.draws[1].clip, out.draws[0].clip);
    EXPECT_FALSE(out.draws[2].clip.has_value());
    // An empty stack after the pass means the mask's clip was popped again.
    EXPECT_TRUE(out.clips.empty());

    m->get_component<RectMask>()->set_enabled(false);
    draw();
    EXPECT_FALSE(out.draws[1].clip.has_value());
}

TEST_F(SceneDrawerTest, NativeSizeAskedWithoutARendererIsAppliedBeforeTheDraw) {
    out.native_sizes["elephant"] = {160, 120};
    Image* i = image("elephant");
    i->game_object()->rect().set_size({10, 10});
    // The image has met no renderer yet, so the request has to wait for the pass.
    i->set_native_size();
    draw();
    EXPECT_EQ(i->game_object()->rect().size(), (Vec2{160, 120}));
    // The recorded draw carries the new width, so the size was applied before this image was drawn
    // and not a frame late.
    EXPECT_EQ(out.draws[0].image.local_rect.w, 160);
    EXPECT_FALSE(i->native_size_pending());
}

}  // namespace
}  // namespace wz
