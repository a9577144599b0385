// Swipe, pinch, tear and long press through the real frame, driven finger by finger.
#include "gesture_test_support.h"
#include "platform/gestures/long_press.h"
#include "platform/gestures/pinch.h"
#include "platform/gestures/swipe.h"
#include "platform/gestures/tear.h"

namespace wz {
namespace {

using testing_support::Counter;
using testing_support::GestureFixture;

// Feeds finger sequences to the swipe, pinch, tear and long press components and counts the events
// that come out. Counters are attached before the fingers move, and the totals are compared once
// the gesture is over. Table tests build a new object for every case, destroy it and run a frame,
// so one case's recognizer does not hear the next case's fingers. The fixture adds a symmetric
// two-finger move, which the pinch and tear tests share.
class RecognizerTest : public GestureFixture {
protected:
    // Two fingers down together at `a` and `b`, then spread (or closed) symmetrically along x to
    // `end_spread` in `steps` frames, then both up.
    void two_finger_spread(Vec2 a, Vec2 b, float end_spread, int steps, bool lift = true) {
        // Both fingers are queued before the frame runs, so they land in the same frame.
        input.queue(InputEvent::finger_down(0, a));
        input.queue(InputEvent::finger_down(1, b));
        frame();
        // The moves put finger 0 left of the middle and finger 1 right of it, both at mid.y. Pass
        // `a` to the left of `b` at the same height, or the first step also jumps the fingers into
        // line.
        Vec2 mid = (a + b) / 2;
        float start_spread = distance(a, b);
        for (int i = 1; i <= steps; ++i) {
            // Going from 150 to 400 in 5 steps gives spreads of 200, 250, 300, 350 and 400, so the
            // first `half` is 100.
            float half = (start_spread + (end_spread - start_spread) * float(i) / steps) / 2;
            input.queue(InputEvent::finger_move(0, {mid.x - half, mid.y}));
            input.queue(InputEvent::finger_move(1, {mid.x + half, mid.y}));
            frame();
        }
        if (!lift) return;
        float half = end_spread / 2;
        // Lifts where the last step ended, so the release does not change the spread.
        input.queue(InputEvent::finger_up(0, {mid.x - half, mid.y}));
        input.queue(InputEvent::finger_up(1, {mid.x + half, mid.y}));
        frame();
    }
};

TEST_F(RecognizerTest, SwipeCountsMovesOncePastTheThreshold) {
    struct Case {
        const char* what;
        float step;  // pixels up per frame
        int frames;
        int swiping, starts, ends;
    };
    // Steps of 15 reach 15, 30, 45 and 60: the first is below the threshold and the other three
    // count. Four steps of 5 end at 20, which is still not enough.
    const Case cases[] = {
        {"a long swipe", 30, 10, 10, 1, 1},
        {"slow at first: the threshold is crossed on the second move", 15, 4, 3, 1, 1},
        {"never past the threshold", 5, 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A bare object without a graphic: by default a swipe takes fingers anywhere on the
        // screen.
        GameObject* level = scene.create("level");
        auto* swipe = level->add_component<Swipe>();
        Counter swiping, starts, ends;
        swiping.watch(swipe->on_swiping);
        starts.watch(swipe->on_swipe_start);
        ends.watch(swipe->on_swipe_end);
        drag({375, 300}, {375, 300 + c.step * c.frames}, c.frames);
        EXPECT_EQ(swiping.count, c.swiping) << c.what;
        EXPECT_EQ(starts.count, c.starts) << c.what;
        EXPECT_EQ(ends.count, c.ends) << c.what;
        // The direction is checked just for the cases in which a swipe took place.
        if (c.ends) {
            EXPECT_EQ(swipe->direction(), SwipeDirection::Up) << c.what;
        }
        scene.destroy(level);
        frame();
    }
}

TEST_F(RecognizerTest, SwipeOverItsRectOnlyTakesFingersThatStartInside) {
    // Spans y 300 to 500 and has no graphic, so the rect alone decides which fingers count.
    GameObject* area = block("swipeArea", {375, 400}, {300, 200}, nullptr, false);
    auto* swipe = area->add_component<Swipe>();
    swipe->anywhere = false;
    Counter ends;
    ends.watch(swipe->on_swipe_end);
    drag({375, 800}, {375, 400}, 5);
    EXPECT_EQ(ends.count, 0) << "started outside, ended inside";
    drag({375, 400}, {375, 800}, 5);
    EXPECT_EQ(ends.count, 1) << "started inside, may leave";
}

TEST_F(RecognizerTest, TheInputMaskKeepsFingersFromSwipesAnywhere) {
    GameObject* level = scene.create("level");
    block("background", {375, 667}, {750, 1334}, level);
    auto* swipe = level->add_component<Swipe>();
    Counter ends;
    ends.watch(swipe->on_swipe_end);
    drag({375, 300}, {375, 700}, 5);
    EXPECT_EQ(ends.count, 1) << "the level's own background does not block it";
    // A root object outside the level's subtree, so it blocks the swipe where the level's own
    // background did not.
    block("mask", {375, 667}, {750, 1334});
    drag({375, 300}, {375, 700}, 5);
    EXPECT_EQ(ends.count, 1);
}

TEST_F(RecognizerTest, SwipeEndReportsTheFingersOnScreen) {
    auto* swipe = scene.create("level")->add_component<Swipe>();
    drag({375, 300}, {375, 700}, 5);
    // Read after the release: the finger that ended the swipe is still counted.
    EXPECT_EQ(swipe->finger_count(), 1);
    // Finger 1 stays down without moving while finger 0 swipes, and counts as well.
    press({100, 100}, 1);
    drag({375, 300}, {375, 700}, 5);
    EXPECT_EQ(swipe->finger_count(), 2);
}

TEST_F(RecognizerTest, PinchReportsScaleEachChangeAndEndsWhenAFingerLifts) {
    struct Case {
        const char* what;
        float from, to;
        bool spreads;
    };
    const Case cases[] = {{"spread", 150, 400, true}, {"close", 400, 100, false}};
    for (const Case& c : cases) {
        GameObject* level = scene.create("level");
        auto* pinch = level->add_component<Pinch>();
        std::vector<float> scales;
        pinch->on_pinch.add_listener([&] { scales.push_back(pinch->scale()); });
        Counter ends;
        ends.watch(pinch->on_pinch_end);
        two_finger_spread({375 - c.from / 2, 600}, {375 + c.from / 2, 600}, c.to, 5);
        // Ten finger moves in five frames give five reports: the two moves of one frame make one
        // change.
        EXPECT_EQ(scales.size(), 5u) << c.what;
        for (float s : scales) EXPECT_EQ(s > 1, c.spreads) << c.what << " scale " << s;
        // 400 / 150 is about 2.67 for the spread and 100 / 400 is 0.25 for the close.
        EXPECT_NEAR(pinch->total_scale(), c.to / c.from, 1e-4) << c.what;
        // Both fingers lift in the same frame, yet the pinch ends once.
        EXPECT_EQ(ends.count, 1) << c.what;
        scene.destroy(level);
        frame();
    }
}

TEST_F(RecognizerTest, TwoFingersHeldStillDoNotPinch) {
    auto* pinch = scene.create("level")->add_component<Pinch>();
    Counter pinches, ends;
    pinches.watch(pinch->on_pinch);
    ends.watch(pinch->on_pinch_end);
    // The spread grows by exactly the threshold over four frames, which is not past it. Without a
    // pinch there is no end event either.
    two_finger_spread({300, 600}, {450, 600}, 150 + kDefaultPinchThreshold, 4);
    EXPECT_EQ(pinches.count, 0);
    EXPECT_EQ(ends.count, 0);
}

TEST_F(RecognizerTest, TearFiresOncePastTheThresholdAndNotBelow) {
    struct Case {
        float growth;
        int tears;
    };
    // Growth equal to the threshold does not tear. The last case goes on widening to three times
    // the threshold and must still tear once.
    const Case cases[] = {{kDefaultTearThreshold - 1, 0},
                          {kDefaultTearThreshold, 0},
                          {kDefaultTearThreshold + 1, 1},
                          {3 * kDefaultTearThreshold, 1}};
    for (const Case& c : cases) {
        GameObject* paper = block("paper", {375, 600}, {500, 300});
        auto* tear = paper->add_component<Tear>();
        Counter tears;
        tears.watch(tear->on_tear);
        // The fingers land at x 325 and 425, well inside the paper, which spans 125 to 625.
        two_finger_spread({325, 600}, {425, 600}, 100 + c.growth, 6);
        EXPECT_EQ(tears.count, c.tears) << "growth " << c.growth;
        scene.destroy(paper);
        frame();
    }
}

TEST_F(RecognizerTest, TearNeedsBothFingersOnTheElement) {
    GameObject* paper = block("paper", {375, 600}, {200, 200});
    auto* tear = paper->add_component<Tear>();
    Counter tears;
    tears.watch(tear->on_tear);
    // The paper reaches from x 275 to 475, and the second finger lands at 575.
    two_finger_spread({375, 600}, {575, 600}, 500, 6);  // the second finger lands outside
    EXPECT_EQ(tears.count, 0);
}

TEST_F(RecognizerTest, LongPressAfterItsDurationUnlessTheFingerWanders) {
    GameObject* bell = block("bell", {375, 600}, {200, 200});
    auto* hold = bell->add_component<LongPress>();
    Counter presses;
    presses.watch(hold->on_long_press);
    press({375, 600});
    // press() has already run the frame of the landing, which does not count towards the hold: 59
    // frames later it is one short.
    frames(59);
    EXPECT_EQ(presses.count, 0);
    frame();
    EXPECT_EQ(presses.count, 1) << "one second of game time";
    frames(120);
    release({375, 600});
    EXPECT_EQ(presses.count, 1) << "once per press";

    press({375, 600});
    // One pixel past the slop gives up the press.
    move({375, 600 + kLongPressSlop + 1});
    // Longer than the hold needs, so the wandering alone keeps the count at 1.
    frames(90);
    release({375, 611});
    EXPECT_EQ(presses.count, 1);
}

}  // namespace
}  // namespace wz
