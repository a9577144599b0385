// The skin carousel: its curves, its spacing, and where drags, snaps and steps leave it.
#include "meta/enhance_scroll_view.h"

#include <gtest/gtest.h>

#include <string>

#include "meta/meta_game.h"
#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"

namespace wz::game {
namespace {

// Checks a carousel in two layers: the curve arithmetic with hand-worked numbers, then an
// EnhanceScrollView loaded from JSON text into an Engine's scene. The carousel tests start with
// Build(), which sets view and items and runs one frame, and those that move the view then step
// frames until it rests. They read the outcome from the scene itself: child order for the centred
// item, local x for spacing, and the Skin image's colour for the highlight.
struct CurveCase {
    float x;
    float value;
};

class EvaluateCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EvaluateCurveTest, IsStraightBetweenPointsAndGoesRound) {
    const std::vector<Vec2> curve = {{0.2f, 0}, {0.5f, 1}, {0.8f, 0}};
    EXPECT_NEAR(EvaluateCurve(curve, GetParam().x), GetParam().value, 1e-5f) << GetParam().x;
}

// Inputs outside 0 to 1 lose their whole part first: 1.5 and -0.5 both become 0.5, the peak, and
// -0.65 becomes 0.35, halfway up the first slope, hence 0.5.
INSTANTIATE_TEST_SUITE_P(Points, EvaluateCurveTest,
                         ::testing::Values(CurveCase{0.5f, 1}, CurveCase{0.35f, 0.5f},
                                           CurveCase{0.65f, 0.5f}, CurveCase{0.1f, 0},
                                           CurveCase{0.9f, 0},  // flat beyond the ends
                                           CurveCase{1.5f, 1}, CurveCase{-0.5f, 1},
                                           CurveCase{-0.65f, 0.5f}));

// The step is 1 / count rounded to four decimals: 1/24 is 416.67 ten-thousandths, rounded to 417.
// A count of zero gives 0 instead of a division.
TEST(CurveStepTest, IsAWholeNumberOfTenThousandths) {
    EXPECT_FLOAT_EQ(CurveStep(24), 0.0417f);
    EXPECT_FLOAT_EQ(CurveStep(3), 0.3333f);
    EXPECT_FLOAT_EQ(CurveStep(8), 0.125f);
    EXPECT_FLOAT_EQ(CurveStep(32), 0.0312f);  // 312.5 rounds to the even 312
    EXPECT_FLOAT_EQ(CurveStep(0), 0.f);
}

// Five items on a straight position curve 500 wide, so item offsets are -0.4 ... 0.4 and the
// carousel goes round: the item left of item 0 is item 4.
constexpr const char* kCarousel = R"json({
  "name": "Carousel", "rect": {"anchor": "stretch", "size": [0, 0]},
  "components": [{"type": "EnhanceScrollView", "positionCurve": [[0, -0.5], [1, 0.5]],
                  "scaleCurve": [[0, 1], [1, 1]], "cellWidth": 100, "yFixedPositionValue": 0,
                  "lerpDuration": 0.2, "factor": 0.001, "startCenterIndex": START}],
  "children": [{"name": "Items", "children": [
    {"name": "Item (0)", "components": [{"type": "Image"}, {"type": "MyUGUIEnhanceItem"}],
     "children": [{"name": "Skin", "components": [{"type": "Image"}]}]},
    {"name": "Item (1)", "components": [{"type": "Image"}, {"type": "MyUGUIEnhanceItem"}],
     "children": [{"name": "Skin", "components": [{"type": "Image"}]}]},
    {"name": "Item (2)", "components": [{"type": "Image"}, {"type": "MyUGUIEnhanceItem"}],
     "children": [{"name": "Skin", "components": [{"type": "Image"}]}]},
    {"name": "Item (3)", "components": [{"type": "Image"}, {"type": "MyUGUIEnhanceItem"}],
     "children": [{"name": "Skin", "components": [{"type": "Image"}]}]},
    {"name": "Item (4)", "components": [{"type": "Image"}, {"type": "MyUGUIEnhanceItem"}],
     "children": [{"name": "Skin", "components": [{"type": "Image"}]}]}
  ]}]
})json";

class CarouselTest : public ::testing::Test {
protected:
    // Puts the start index into the JSON, loads it under the scene root and looks up the parts the
    // tests use. It has to return void, because ASSERT_TRUE leaves the function with a plain
    // return.
    void Build(int start) {
        register_platform_types();
        static bool registered = false;
        // The type registry is shared by the whole process while the fixture is rebuilt for each
        // test, so the game's types are added just once.
        if (!registered) {
            registered = true;
            register_meta_game_types(TypeRegistry::instance());
        }
        std::string json = kCarousel;
        json.replace(json.find("START"), 5, std::to_string(start));
        LayoutResult r = LayoutLoader().load_text(json, "carousel-test", engine.scene().root());
        ASSERT_TRUE(r.ok()) << r.error_text();
        view = r.root->get_component<EnhanceScrollView>();
        items = r.root->find("Items");
        // One frame lets the carousel place its items before a test reads or moves them.
        frame();
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(1 / 60.f);
    }
    // 20 frames are a third of a second, longer than the 0.2 s lerpDuration.
    void settle() { frame(20); }
    // Found by name, since the child order changes with the centred item.
    GameObject* item(int i) { return items->find("Item (" + std::to_string(i) + ")"); }
    // The item drawn last, which is the one in the middle.
    std::string centred() const { return items->child(items->child_count() - 1)->name(); }
    float x_of(int i) { return item(i)->rect().local_position().x; }
    Color skin_tint(int i) { return item(i)->find("Skin")->get_component<Image>()->color; }

    Engine engine;
    EnhanceScrollView* view = nullptr;
    GameObject* items = nullptr;
};

TEST_F(CarouselTest, StartsCentredOnItsStartItemWithNeighboursRoundTheBack) {
    Build(0);
    EXPECT_EQ(centred(), "Item (0)");
    EXPECT_NEAR(x_of(0), 0, 1e-3f);
    EXPECT_NEAR(x_of(1), 100, 1e-3f);
    EXPECT_NEAR(x_of(4), -100, 1e-3f);  // the last item comes round on the left
    EXPECT_EQ(skin_tint(0), (Color{1, 1, 1, 1}));
    EXPECT_NE(skin_tint(1), (Color{1, 1, 1, 1}));
}

TEST_F(CarouselTest, AStartIndexOutsideTheItemsFallsBackToTheMiddleOne) {
    Build(7);
    EXPECT_EQ(centred(), "Item (2)");
}

TEST_F(CarouselTest, ArrowsStepToTheNeighbourAndWrapRound) {
    Build(0);
    view->OnBtnRightClick();
    EXPECT_FALSE(view->canChangeItem);
    view->OnBtnRightClick();  // ignored while the step runs
    settle();
    EXPECT_EQ(centred(), "Item (1)");
    EXPECT_TRUE(view->canChangeItem);
    EXPECT_EQ(skin_tint(1), (Color{1, 1, 1, 1}));
    EXPECT_NE(skin_tint(0), (Color{1, 1, 1, 1}));
    view->OnBtnLeftClick();
    // The first click left returns to item 0 and must finish, or the second would be ignored; the
    // second then wraps to item 4.
    settle();
    view->OnBtnLeftClick();
    settle();
    EXPECT_EQ(centred(), "Item (4)");
    EXPECT_NEAR(x_of(4), 0, 1e-3f);
}

struct DragCase {
    int start;
    float pixels;
    const char* centred;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second Test base
// beside CarouselTest's.
class CarouselDragTest : public CarouselTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(CarouselDragTest, ReleaseSnapsTheNearestItemToTheMiddle) {
    Build(GetParam().start);
    view->OnDragEnhanceViewMove({GetParam().pixels, 0});
    view->OnDragEnhanceViewEnd();
    settle();
    EXPECT_EQ(centred(), GetParam().centred);
    // Character 6 of "Item (n)" is the digit, which holds for single-digit indices.
    const int n = GetParam().centred[6] - '0';
    EXPECT_NEAR(x_of(n), 0, 1e-3f);
}

// With factor 0.001 and five items 0.2 apart, -60 pixels is 0.3 of a step and falls back, -150 is
// 0.75 and moves on one, and -420 is 2.1, so item 2 gives way to item 4.
INSTANTIATE_TEST_SUITE_P(Drags, CarouselDragTest,
                         ::testing::Values(DragCase{0, -60, "Item (0)"},   // too short: back
                                           DragCase{0, -150, "Item (1)"},  // past half a step
                                           DragCase{0, 150, "Item (4)"},   // the other way round
                                           DragCase{4, -200, "Item (0)"},  // through zero
                                           DragCase{2, -420, "Item (4)"}));

}  // namespace
}  // namespace wz::game
