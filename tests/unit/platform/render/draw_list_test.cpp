// The resting rule: a frame that would draw what the screen already shows is not presented;
// any change that reaches the picture is.
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_types.h"
#include "recording_renderer.h"

namespace wz {
namespace {

constexpr Color kClear{0, 0, 0, 1};

// Counts the frames that reach the screen.
class CountingRenderer : public RecordingRenderer {
public:
    int presents = 0;
    void end_frame() override { ++presents; }
};

class RestingPresenterTest : public testing::Test {
protected:
    void SetUp() override {
        register_platform_types();
        register_widget_types(TypeRegistry::instance());
        register_image_type(TypeRegistry::instance());
        register_text_type(TypeRegistry::instance());
        picture = scene.create("picture")->add_component<Image>();
        picture->set_sprite("apple");
        label = scene.create("label")->add_component<Text>();
        label->text = "Tap the apple";
        ASSERT_TRUE(presenter.draw(scene, kClear));  // the first frame always shows
    }

    Engine engine;
    Scene& scene = engine.scene();
    CountingRenderer out;
    RestingPresenter presenter{out};
    Image* picture = nullptr;
    Text* label = nullptr;
};

TEST_F(RestingPresenterTest, AnUnchangedFrameIsNotPresented) {
    EXPECT_FALSE(presenter.draw(scene, kClear));
    EXPECT_FALSE(presenter.draw(scene, kClear));
    EXPECT_EQ(out.presents, 1);
    EXPECT_EQ(presenter.rested(), 2u);
}

TEST_F(RestingPresenterTest, AnyChangeToThePicturePresentsOnceThenRestsAgain) {
    struct Change {
        const char* what;
        std::function<void(Image& picture, Text& label)> apply;
    };
    const Change changes[] = {
        {"colour",
         [](Image& p, Text&) {
             p.color = Color{1, 0, 0, 1};
         }},
        {"opacity", [](Image&, Text& l) { l.color.a = 0.5f; }},
        {"position",
         [](Image& p, Text&) {
             p.game_object()->rect().set_anchored_position({10, 20});
         }},
        {"size",
         [](Image&, Text& l) {
             l.game_object()->rect().set_size_delta({300, 80});
         }},
        {"text", [](Image&, Text& l) { l.text = "Tap the pear"; }},
        {"font size", [](Image&, Text& l) { l.font_size = 40; }},
        {"order", [](Image& p, Text&) { p.game_object()->set_as_last_sibling(); }},
        {"hidden object", [](Image& p, Text&) { p.game_object()->set_active(false); }},
        {"shown object", [](Image& p, Text&) { p.game_object()->set_active(true); }},
        {"disabled graphic", [](Image&, Text& l) { l.set_enabled(false); }},
        {"sprite", [](Image& p, Text&) { p.set_sprite("pear"); }},
        {"fill", [](Image& p, Text&) { p.fill_amount = 0.5f; }},
        {"mask", [](Image& p, Text&) { p.game_object()->add_component<RectMask>(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        int before = out.presents;
        change.apply(*picture, *label);
        EXPECT_TRUE(presenter.draw(scene, kClear));
        EXPECT_FALSE(presenter.draw(scene, kClear));
        EXPECT_EQ(out.presents, before + 1);
    }
}

TEST_F(RestingPresenterTest, AChangeUndoneBeforeTheNextFrameDrawsNothing) {
    picture->color = Color{1, 0, 0, 1};
    picture->color = Color{1, 1, 1, 1};
    EXPECT_FALSE(presenter.draw(scene, kClear));
}

TEST_F(RestingPresenterTest, ANewClearColourOrALostScreenPresentsAgain) {
    EXPECT_TRUE(presenter.draw(scene, Color{1, 1, 1, 1}));
    presenter.invalidate();
    EXPECT_TRUE(presenter.draw(scene, Color{1, 1, 1, 1}));
    EXPECT_FALSE(presenter.draw(scene, Color{1, 1, 1, 1}));
}

TEST_F(RestingPresenterTest, APresentedFrameDrawsWhatTheDrawPassAskedFor) {
    presenter.invalidate();
    presenter.draw(scene, kClear);
    EXPECT_EQ(out.order(), (std::vector<std::string>{"apple", "Tap the apple"}));
}

}  // namespace
}  // namespace wz
