// Rect masks: the hooks the renderer and the input layer ask for clipping and hits.
#include "platform/ui/rect_mask.h"

#include "widget_fixture.h"

namespace wz {
namespace {

// Puts a large Room inside a 200 by 200 mask and asks the free functions whether a point gets
// through and which rectangle clips an object. Both look at the masks above the object, and nested
// masks combine by intersection.
class RectMaskTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        outer = element("Flashlight", {375, 667}, {200, 200});
        mask = outer->add_component<RectMask>();
        inner = element("Room", {375, 667}, {700, 1000}, outer);
    }
    GameObject* outer = nullptr;
    GameObject* inner = nullptr;
    RectMask* mask = nullptr;
};

TEST_F(RectMaskTest, HitsOutsideTheMaskDoNotReachDescendants) {
    EXPECT_TRUE(passes_masks(*inner, {375, 667}));
    // The light covers y 567 to 767 and the room 167 to 1167, so 900 lies between the two limits.
    EXPECT_FALSE(passes_masks(*inner, {375, 900})) << "inside the room, outside the light";
    EXPECT_FALSE(mask->raycast_passes({375, 900}));
    mask->set_enabled(false);
    EXPECT_TRUE(passes_masks(*inner, {375, 900})) << "a switched-off mask shows everything";
    EXPECT_FALSE(clip_rect_for(*inner).has_value());
}

TEST_F(RectMaskTest, NestedMasksClipToTheirOverlap) {
    GameObject* window = element("Window", {475, 667}, {200, 100}, inner);
    window->add_component<RectMask>();
    GameObject* leaf = scene.create("Leaf", window);
    auto clip = clip_rect_for(*leaf);
    ASSERT_TRUE(clip.has_value());
    // The window spans x 375 to 575 and y 617 to 717, the light x 275 to 475 and y 567 to 767.
    // They share 375 to 475 and 617 to 717.
    EXPECT_EQ(*clip, (Rect{375, 617, 100, 100}));
    EXPECT_FALSE(passes_masks(*leaf, {300, 667}));
    EXPECT_TRUE(passes_masks(*leaf, {400, 667}));

    window->rect().set_world_position({1000, 667});  // no overlap left: nothing is drawn
    clip = clip_rect_for(*leaf);
    // An empty overlap still returns a rectangle, of zero area. No value at all would mean
    // unclipped, and everything would be drawn.
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->w * clip->h, 0);
}

TEST_F(RectMaskTest, UnmaskedObjectsHaveNoClip) {
    GameObject* loose = scene.create("Loose");
    EXPECT_FALSE(clip_rect_for(*loose).has_value());
    EXPECT_TRUE(passes_masks(*loose, {0, 0}));
}

}  // namespace
}  // namespace wz
