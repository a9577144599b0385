// Scroll views: bounds under each movement type, settling back, coasting, normalized position.
#include "platform/ui/scroll_rect.h"

#include "widget_fixture.h"

namespace wz {
namespace {

// Scrolls a content rectangle larger than its viewport with simulated finger drags and with direct
// position writes. drag() calls the handlers and steps a frame after each move, which lets the
// view update its position and velocity, and top_gap() and normalized_position() read the result.
// Settling and coasting happen in later frames, so those tests go on stepping after the lift.
constexpr Vec2 kCenter{375, 667};
constexpr float kView = 400;
// Against a 400 by 400 viewport this leaves 400 units to scroll sideways and 800 up and down.
constexpr Vec2 kContentSize{800, 1200};
constexpr float kTolerance = 0.01f;

class ScrollRectTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* view = element("List", kCenter, {kView, kView});
        view->add_component<Swatch>();
        scroll = view->add_component<ScrollRect>();
        content = scene.create("Content", view);
        // Hung from the viewport's top-left corner, as a list starts scrolled to its top.
        content->rect().set_anchors({0, 1}, {0, 1});
        // Pivot and anchors both sit at the top-left, so an anchored position of zero means
        // scrolled to the top.
        content->rect().set_pivot({0, 1});
        content->rect().set_size(kContentSize);
        scroll->content = content;
        scroll->on_value_changed.add_listener([this](const Value&) { ++changes; });
        frame();
    }

    // A finger drag across `frames` frames, moving by `by` in total, then lifted.
    void drag(Vec2 by, int frames = 1, bool lift = true) {
        PointerEvent e = at(kCenter);
        scroll->on_pointer_down(e);
        scroll->on_begin_drag(e);
        for (int i = 1; i <= frames; ++i) {
            // Worked out from the start each time, so that steps do not add up rounding errors.
            // The cast avoids integer division, which would give 0 until the last step. A drag of
            // 300 over 5 frames moves 60 a frame.
            e.position = kCenter + by * (float(i) / frames);
            scroll->on_drag(e);
            frame();
        }
        // Without the lift the drag stays open, and the caller has to end it.
        if (lift) scroll->on_end_drag(e);
    }

    // Top edge of the content relative to the viewport's top edge; 0 at rest at the top.
    float top_gap() const {
        Rect view = scroll->game_object()->rect().world_bounds();
        Rect c = content->rect().world_bounds();
        // With y upwards the top edge is y + h. The gap is negative when the content hangs below
        // the viewport's top and positive once it has scrolled up.
        return (c.y + c.h) - (view.y + view.h);
    }

    void settle() {
        for (int i = 0; i < 120; ++i) frame();
    }

    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    int changes = 0;
};

TEST_F(ScrollRectTest, StartsAtTheTopLeft) {
    // Horizontally 0 is the left end, but vertically 1 is the top and 0 the bottom.
    EXPECT_NEAR(scroll->normalized_position().x, 0, kTolerance);
    EXPECT_NEAR(scroll->normalized_position().y, 1, kTolerance);
}

TEST_F(ScrollRectTest, ClampedNeverLeavesTheBounds) {
    scroll->movement_type = MovementType::Clamped;
    drag({0, -300});  // pulling the top down, past the edge
    EXPECT_NEAR(top_gap(), 0, kTolerance);
    // Moving the content left and up brings its right and bottom parts into view, hence x at 1 and
    // y at 0.
    drag({-3000, 3000});  // far past the bottom-right
    EXPECT_NEAR(scroll->normalized_position().x, 1, kTolerance);
    EXPECT_NEAR(scroll->normalized_position().y, 0, kTolerance);
}

TEST_F(ScrollRectTest, ElasticGivesWayLessThanTheFingerAndSettlesBack) {
    // Kept unlifted, so that the gap is measured while the finger still holds the content past the
    // edge.
    drag({0, -100}, 1, false);
    float gap = top_gap();
    EXPECT_LT(gap, 0) << "it follows the finger past the edge";
    EXPECT_GT(gap, -100) << "but less than the finger moved";
    PointerEvent e = at(kCenter + Vec2(0, -100));
    scroll->on_end_drag(e);
    settle();
    EXPECT_NEAR(top_gap(), 0, kTolerance);
    // An exact comparison: the movement has to stop, not just fade to something tiny.
    EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(ScrollRectTest, DisabledAxisDoesNotMove) {
    scroll->horizontal = false;
    // A diagonal drag, so the same movement shows one axis held and the other moving.
    drag({-200, 200});
    EXPECT_NEAR(scroll->normalized_position().x, 0, kTolerance);
    EXPECT_LT(scroll->normalized_position().y, 1);
}

TEST_F(ScrollRectTest, FlickCoastsAndSlowsDown) {
    // 300 of the 800 units available leaves room to coast, so the next frame's movement is not cut
    // short by the edge.
    drag({0, 300}, 5);
    Vec2 v0 = scroll->velocity();
    ASSERT_GT(v0.y, 0) << "the flick leaves the content moving";
    float before = top_gap();
    frame();
    EXPECT_GT(top_gap(), before) << "it keeps going after the finger lifts";
    EXPECT_LT(scroll->velocity().y, v0.y);
    settle();
    EXPECT_EQ(scroll->velocity(), Vec2{});
    EXPECT_GE(scroll->normalized_position().y, -kTolerance) << "and stays inside";
}

TEST_F(ScrollRectTest, NormalizedPositionRoundTrips) {
    // The last pair matters beyond the loop: the check after settling expects its 0.1 to be still
    // there.
    const Vec2 cases[] = {{0, 0}, {1, 1}, {0.25f, 0.75f}, {0.5f, 0.1f}};
    for (Vec2 p : cases) {
        scroll->set_normalized_position(p);
        Vec2 got = scroll->normalized_position();
        EXPECT_NEAR(got.x, p.x, kTolerance) << p.x << "," << p.y;
        EXPECT_NEAR(got.y, p.y, kTolerance) << p.x << "," << p.y;
    }
    settle();
    EXPECT_NEAR(scroll->normalized_position().y, 0.1f, kTolerance) << "an inside position stays";
}

TEST_F(ScrollRectTest, MovingRaisesValueChangedOncePerFrame) {
    // Drops whatever was counted while the fixture was set up.
    changes = 0;
    frame();
    EXPECT_EQ(changes, 0) << "resting content raises nothing";
    scroll->set_normalized_position({0.5f, 0.5f});
    // Two writes within one frame must be reported as one change.
    scroll->set_normalized_position({0.5f, 0.4f});
    frame();
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace wz
