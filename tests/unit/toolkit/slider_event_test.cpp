// SliderEvent: only a release exactly at zero is right; drags are real fingers on a real slider.
#include "toolkit/slider_event.h"

#include "platform/ui/slider.h"
#include "toolkit_fixture.h"

namespace wz::game {
namespace {

// A 400-pixel track across the middle of the screen: x 175 is 0, x 575 is 1.
constexpr float kTrackLeft = 175;
constexpr float kTrackWidth = 400;
// Half of the 1334 screen height, where the centred slider sits.
constexpr float kTrackY = 667;

// The slider is centred on a 750-wide screen, so it begins at (750 - 400) / 2 = 175. It starts at
// 0.6, away from zero, so a right answer has to come from the drag.
constexpr const char* kSliderLayout = R"({
  "name": "Level-47", "rect": {"anchor": "stretch", "size": [0, 0]},
  "components": [{"type": "ProbeLevel"}],
  "children": [
    {"name": "slider", "rect": {"size": [400, 40]},
     "components": [{"type": "Image"}, {"type": "Slider", "value": 0.6}, {"type": "SliderEvent"}]}
  ]
})";

class SliderEventTest : public ToolkitTest {};

TEST_F(SliderEventTest, ReleaseAnywhereButExactlyZeroIsWrong) {
    struct Case {
        const char* what;
        float release_x;
        bool right;
    };
    const Case cases[] = {
        {"past the left end", kTrackLeft - 80, true},
        {"on the left end", kTrackLeft, true},
        {"one pixel in", kTrackLeft + 1, false},
        {"middle", kTrackLeft + kTrackWidth / 2, false},
        {"right end", kTrackLeft + kTrackWidth, false},
    };
    // Every case loads a new level, so both counters start at zero. One pixel in is 1/400 =
    // 0.0025, small but still wrong, while 80 pixels past the left end is held at 0 and right.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* root = load(kSliderLayout);
        auto* level = root->get_component<ProbeLevel>();
        auto* slider = root->find("slider")->get_component<Slider>();
        frame();
        EXPECT_EQ(root->find("slider")->get_component<SliderEvent>()->level47.get(), level);

        // Presses where the slider already stands, x = 175 + 240 = 415, so the press itself asks
        // for no jump.
        const Vec2 start{kTrackLeft + kTrackWidth * 0.6f, kTrackY};
        down(start);
        // Stops halfway first, so the drag is under way before the finger reaches the release
        // point.
        move({(start.x + c.release_x) / 2, kTrackY});
        move({c.release_x, kTrackY});
        EXPECT_EQ(level->corrects + level->wrongs, 0) << "nothing is judged while held";
        up({c.release_x, kTrackY});

        // The comparison with zero is exact on purpose: a tolerance would let the one-pixel case
        // through.
        EXPECT_EQ(slider->value == 0.f, c.right) << "value " << slider->value;
        EXPECT_EQ(level->corrects, c.right ? 1 : 0);
        EXPECT_EQ(level->wrongs, c.right ? 0 : 1);
        scene.destroy(root);
        frame();
    }
}

TEST_F(SliderEventTest, TapWithoutDragIsNotJudged) {
    GameObject* root = load(kSliderLayout);
    auto* level = root->get_component<ProbeLevel>();
    frame();
    // Two pixels in is a value of 0.005, which would count as wrong if a press and release without
    // movement were judged.
    tap({kTrackLeft + 2, kTrackY});
    EXPECT_EQ(level->corrects + level->wrongs, 0);
}

}  // namespace
}  // namespace wz::game
