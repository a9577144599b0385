// Canvas groups: nested alphas multiply, a switched-off group stops counting.
#include "platform/ui/canvas_group.h"

#include "widget_fixture.h"

namespace wz {
namespace {

using CanvasGroupTest = WidgetTest;

// Asks the group queries about a leaf below two nested groups and about the outer panel, which the
// inner group must not affect. Alphas multiply along the way up, 0.5 * 0.5 = 0.25, while a single
// group saying no is enough for raycasts and interaction.
TEST_F(CanvasGroupTest, NestedGroupsCombine) {
    GameObject* panel = scene.create("Panel");
    GameObject* card = scene.create("Card", panel);
    GameObject* leaf = scene.create("Leaf", card);
    auto* outer = panel->add_component<CanvasGroup>();
    auto* inner = card->add_component<CanvasGroup>();
    outer->alpha = 0.5f;
    inner->alpha = 0.5f;
    inner->blocks_raycasts = false;
    EXPECT_FLOAT_EQ(group_alpha(*leaf), 0.25f);
    EXPECT_FLOAT_EQ(group_alpha(*panel), 0.5f);
    EXPECT_FALSE(groups_block_raycasts(*leaf));
    EXPECT_TRUE(groups_block_raycasts(*panel));

    // A disabled group drops out entirely: the leaf's alpha returns to the outer 0.5, and raycasts
    // are blocked again although the inner field still says false.
    inner->set_enabled(false);
    EXPECT_FLOAT_EQ(group_alpha(*leaf), 0.5f);
    EXPECT_TRUE(groups_block_raycasts(*leaf));
    outer->interactable = false;
    EXPECT_FALSE(groups_allow_interaction(*leaf));
}

}  // namespace
}  // namespace wz
