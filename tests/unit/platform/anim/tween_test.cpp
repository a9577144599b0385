// Tweens as the levels use them: eases, timing, loops, relative and zero-length tweens,
// lifetimes tied to targets and owners, sequences, rotations and shakes.
#include "platform/anim/tween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/graphic.h"
#include "platform/scene/scene.h"

namespace wz {
namespace {

// Exercises the TweenManager through an Engine stepped in exact sixtieths of a second, with one
// box object as the usual target. A factory call such as move_anchored_y returns a Tween whose
// options are chained on, and which converts to a TweenHandle for later control. Durations are
// chosen so that expected values fall on whole frames, and the table-driven suites reuse the same
// fixture with a parameter added. Callbacks mostly bump local counters, which show how often and
// in which frame they ran.
constexpr float kFrame = 1 / 60.f;
// Tolerance for values met partway through a tween, where summed frame times bring rounding.
// Several end values are compared exactly instead.
constexpr float kNear = 1e-3f;

// Something drawable to fade and colour.
class Swatch : public ComponentOf<Swatch, Graphic> {
public:
    void draw(Renderer&) const override {}
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_platform_types();
        // The registry outlives each fixture, so the type is added in the first SetUp of the
        // process only.
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::instance().add<Swatch>("TweenTestSwatch").base<Graphic>();
        }
        box = engine.scene().create("Box");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    float y() const { return box->rect().anchored_position().y; }
    float z() const { return box->rect().local_euler().z; }

    // Must come before tweens, a reference into it that is bound while the members are initialised
    // in order.
    Engine engine;
    TweenManager& tweens = engine.tweens();
    GameObject* box = nullptr;
};

// ---- Eases ----

struct EaseCase {
    Ease ease;
    // Progress through the tween as a fraction from 0 to 1, not seconds.
    float t;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

// The figures come from the formulas: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and InBounce at
// 0.5 is 1 - OutBounce(0.5) = 1 - 0.765625 = 0.234375. Results are not confined to 0 to 1, as the
// Back and Elastic curves overshoot on purpose.
TEST_P(EaseValues, MatchHandComputedFigures) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(ease_value(c.ease, c.t), c.expected, 1e-5f) << ease_name(c.ease) << " at " << c.t;
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValues,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InQuad, 0.25f, 0.0625f},
        EaseCase{Ease::OutQuad, 0.25f, 0.4375f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{Ease::InCubic, 0.25f, 0.015625f}, EaseCase{Ease::OutCubic, 0.25f, 0.578125f},
        EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InQuart, 0.5f, 0.0625f},
        EaseCase{Ease::OutQuart, 0.25f, 0.68359375f}, EaseCase{Ease::InOutQuart, 0.25f, 0.03125f},
        EaseCase{Ease::InSine, 0.5f, 0.29289322f}, EaseCase{Ease::OutSine, 0.25f, 0.38268343f},
        EaseCase{Ease::InOutSine, 0.25f, 0.14644661f}, EaseCase{Ease::InExpo, 0.25f, 0.00552427f},
        EaseCase{Ease::OutExpo, 0.5f, 0.96875f}, EaseCase{Ease::InOutExpo, 0.25f, 0.015625f},
        EaseCase{Ease::InBack, 0.25f, -0.06413656f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
        EaseCase{Ease::InOutBack, 0.25f, -0.09968184f},
        EaseCase{Ease::InElastic, 0.5f, -0.05288374f},
        EaseCase{Ease::OutElastic, 0.25f, 0.70084439f},
        EaseCase{Ease::OutElastic, 0.5f, 0.97836626f},
        EaseCase{Ease::InOutElastic, 0.25f, 0.02579667f}, EaseCase{Ease::InBounce, 0.5f, 0.234375f},
        EaseCase{Ease::OutBounce, 0.25f, 0.47265625f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
        EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f},
        // Every curve starts at 0 and lands on 1 exactly, whatever its formula does there.
        EaseCase{Ease::OutElastic, 0, 0}, EaseCase{Ease::OutElastic, 1, 1},
        EaseCase{Ease::InExpo, 0, 0}, EaseCase{Ease::OutExpo, 1, 1}, EaseCase{Ease::OutBack, 1, 1},
        EaseCase{Ease::InOutBounce, 1, 1}));

// Lookup accepts any letter case, while ease_name returns one fixed spelling. An unknown name
// gives an empty optional, so a caller can tell it from a real curve.
TEST(EaseNames, RoundTripAndIgnoreCase) {
    EXPECT_EQ(ease_from_name("outquad"), Ease::OutQuad);
    EXPECT_EQ(ease_from_name("InOutElastic"), Ease::InOutElastic);
    EXPECT_EQ(ease_name(Ease::OutBack), "OutBack");
    EXPECT_FALSE(ease_from_name("Wobbly").has_value());
}

// ---- Timing ----

struct TimingCase {
    Ease ease;
    int frames;  // of 1/60 s into a 0.4 s tween from y = 0 to y = 100
    float expected_y;
};

class AnchoredTiming : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

// Six frames are 0.1 s, a quarter of the 0.4 s, so OutQuad gives 0.4375 * 100 = 43.75. The case
// with 0 frames shows that creating a tween with a length does not move the box, and the one with
// 60 that the end value holds after the time is up.
TEST_P(AnchoredTiming, PositionFollowsTheEase) {
    const TimingCase& c = GetParam();
    tweens.move_anchored_y(box, 100, 0.4f).ease(c.ease);
    frames(c.frames);
    EXPECT_NEAR(y(), c.expected_y, kNear);
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, AnchoredTiming,
    ::testing::Values(TimingCase{Ease::OutQuad, 0, 0}, TimingCase{Ease::OutQuad, 6, 43.75f},
                      TimingCase{Ease::OutQuad, 12, 75}, TimingCase{Ease::Linear, 6, 25},
                      TimingCase{Ease::Linear, 18, 75}, TimingCase{Ease::InQuad, 12, 25},
                      TimingCase{Ease::Linear, 24, 100}, TimingCase{Ease::Linear, 60, 100}));

TEST_F(TweenTest, CompletesInTheFrameItsTimeRunsOutAndLandsExactly) {
    box->rect().set_anchored_position({-262, 3});
    int done = 0;
    // The end values have no exact binary form and are later compared with ==, so the last step
    // has to write the given target itself and not a sum of start and scaled difference.
    tweens.move_anchored(box, {0.1f, 277.3f}, 0.4f).on_complete([&] { ++done; });
    frames(23);
    EXPECT_EQ(done, 0);
    frames(1);  // 24 frames of 1/60 s are 0.4 s, whatever the float rounding says
    EXPECT_EQ(done, 1);
    EXPECT_EQ(box->rect().anchored_position(), Vec2(0.1f, 277.3f));
    frames(30);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DelayHoldsTheStartAndStartValuesAreReadWhenItEnds) {
    int started = 0;
    tweens.move_anchored_y(box, 100, 0.2f).ease(Ease::Linear).delay(0.2f).on_start([&] {
        ++started;
    });
    // Twelve frames of delay are split 6 + 5 + 1, so that the move falls inside the wait and the
    // last frame isolates the moment of starting.
    frames(6);
    box->rect().set_anchored_position({0, 50});  // moved while the tween waits
    frames(5);
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(y(), 50);
    frames(1);  // 0.2 s
    EXPECT_EQ(started, 1);
    // Six of the twelve frames of travel from 50 to 100 give 75. Had the start been read at
    // creation, when the box stood at 0, the result would be 50.
    frames(6);  // half way, from where the box was when the tween started
    EXPECT_NEAR(y(), 75, kNear);
    frames(30);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(y(), 100);
}

// ---- Loops ----

struct LoopCase {
    const char* name;
    // Number of passes in total, the first included, not the number of repeats.
    int loops;
    LoopType type;
    float final_y;
    float y_after_first_pass_and_a_bit;  // 1/4 s into the second pass of 1 s (linear)
};

class Loops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// After 75 frames one pass is over and the next is a quarter through: Yoyo heads back and reads
// 75, Restart begins again and reads 25, Incremental builds on the first end and reads 125. The
// step callback has to fire for the final pass too, so its count equals the number of loops, while
// completion fires once.
TEST_P(Loops, EachPassCountsAndTheLastEndsInItsPlace) {
    const LoopCase& c = GetParam();
    int steps = 0, done = 0;
    tweens.move_anchored_y(box, 100, 1)
        .ease(Ease::Linear)
        .loops(c.loops, c.type)
        .on_step_complete([&] { ++steps; })
        .on_complete([&] { ++done; });
    frames(60 + 15);
    EXPECT_EQ(steps, 1);
    EXPECT_NEAR(y(), c.y_after_first_pass_and_a_bit, kNear);
    // Goes 15 frames beyond the last pass, so an extra step or a second completion would be
    // noticed.
    frames(60 * c.loops);
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(y(), c.final_y);
}

// The case names become part of the test names, in which GoogleTest accepts only letters, digits
// and underscores, so they are written without spaces.
INSTANTIATE_TEST_SUITE_P(Tweens, Loops,
                         ::testing::Values(LoopCase{"YoyoOutAndBack", 2, LoopType::Yoyo, 0, 75},
                                           LoopCase{"YoyoThrice", 3, LoopType::Yoyo, 100, 75},
                                           LoopCase{"RestartFive", 5, LoopType::Restart, 100, 25},
                                           LoopCase{"Incremental", 3, LoopType::Incremental, 300,
                                                    125}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EndlessYoyoKeepsGoingUntilKilled) {
    auto* swatch = box->add_component<Swatch>();
    int steps = 0;
    TweenHandle pulse =
        tweens.fade(swatch, 0, 0.5f).loops(kLoopForever, LoopType::Yoyo).on_step_complete([&] {
            ++steps;
        });
    // Ten seconds hold twenty passes of 0.5 s, each counted once.
    frames(60 * 10);
    EXPECT_EQ(steps, 20);
    EXPECT_TRUE(tweens.is_active(pulse));
    // Killing an endless tween is final: the next second adds no step and the handle turns
    // inactive.
    tweens.kill(pulse);
    frames(60);
    EXPECT_EQ(steps, 20);
    EXPECT_FALSE(tweens.is_active(pulse));
}

// ---- Relative and zero-length ----

struct RelativeCase {
    const char* name;
    // Builds the tween without options, so that the test can chain relative() on it in the same
    // way for each kind.
    std::function<Tween(TweenManager&, GameObject*)> make;
    std::function<float(GameObject*)> read;
    float start, expected;
};

class Relative : public TweenTest, public ::testing::WithParamInterface<RelativeCase> {};

// The start value is written to position, rotation and scale alike because each case reads just
// one of them. The rotation case must read 30 + 180 = 210, so the sum is not folded into a range
// of -180 to 180.
TEST_P(Relative, EndIsStartPlusTheAmount) {
    const RelativeCase& c = GetParam();
    box->rect().set_anchored_position({0, c.start});
    box->rect().set_local_euler({0, 0, c.start});
    box->rect().set_local_scale({1, c.start, 1});
    // Chained before any frame runs, so the first step already treats the end as an amount to add.
    c.make(tweens, box).relative();
    frames(60);
    EXPECT_NEAR(c.read(box), c.expected, kNear);
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, Relative,
    ::testing::Values(
        RelativeCase{"AnchoredY",
                     [](TweenManager& t, GameObject* g) { return t.move_anchored_y(g, 10, 0.5f); },
                     [](GameObject* g) { return g->rect().anchored_position().y; }, 5, 15},
        RelativeCase{"AnchoredYDown",
                     [](TweenManager& t, GameObject* g) { return t.move_anchored_y(g, -5, 0.2f); },
                     [](GameObject* g) { return g->rect().anchored_position().y; }, 100, 95},
        RelativeCase{"Rotation",
                     [](TweenManager& t, GameObject* g) {
                         return t.rotate(g, {0, 0, 180}, 0.5f);
                     },
                     [](GameObject* g) { return g->rect().local_euler().z; }, 30, 210},
        RelativeCase{"ScaleY",
                     [](TweenManager& t, GameObject* g) { return t.scale_y(g, -0.1f, 0.5f); },
                     [](GameObject* g) { return g->rect().local_scale().y; }, 1, 0.9f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ZeroLengthTweenAppliesAtOnceAndCompletesInTheNextTweenPhase) {
    box->rect().set_local_euler({0, 0, 30});
    int done = 0;
    // The value must include relative(), which is chained after rotate() has returned. Applied
    // inside rotate() with the plain end, the angle would be 90 instead of 30 + 90 = 120. The
    // completion is held back, so the callback cannot run in the middle of the creating statement.
    tweens.rotate(box, {0, 0, 90}, 0).relative().on_complete([&] { ++done; });
    EXPECT_FLOAT_EQ(z(), 120) << "set in the statement that made it, options included";
    EXPECT_EQ(done, 0);
    frames(1);
    EXPECT_EQ(done, 1);
    frames(5);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ZeroLengthTweenFromATimerCompletesInTheSameFrame) {
    int done = 0;
    engine.timers().after(0, [&] {
        tweens.move_anchored_y(box, 40, 0).on_complete([&] { ++done; });
        // Checked inside the timer callback, before the tween phase has had its turn, so the value
        // cannot come from a step.
        EXPECT_FLOAT_EQ(y(), 40);
    });
    frames(1);  // timer phase, then the tween phase of the same frame
    EXPECT_EQ(done, 1);
}

// ---- Lifetimes ----

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutItsCompletion) {
    int done = 0;
    TweenHandle h = tweens.move_anchored_y(box, 100, 0.4f).on_complete([&] { ++done; });
    // Ten of the 24 frames leave the tween well under way when its target goes.
    frames(10);
    engine.scene().destroy(box);
    frames(60);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(tweens.is_active(h));
    // Beyond the handle being dead, nothing may be left in the manager's count of live tweens.
    EXPECT_EQ(tweens.active_count(), 0u);
}

// Both tweens animate the box but are tied to the level through owner(), so destroying the level
// has to end them although their target lives on. One is already moving and the other still waits
// out its delay, which covers both states.
TEST_F(TweenTest, DestroyedOwnerDropsTweensAndCallbacksOfObjectsThatLiveOn) {
    GameObject* level = engine.scene().create("Level-1");
    int done = 0, started = 0;
    tweens.move_anchored_y(box, 100, 0.4f).owner(level).on_complete([&] { ++done; });
    tweens.move_anchored_x(box, 100, 0.4f).owner(level).delay(0.5f).on_start([&] { ++started; });
    frames(10);
    engine.scene().destroy(level);
    frames(1);  // the level is still there until the end of this frame
    // Taken one frame after the destroy call because that frame may still move the box; from here
    // on it has to stand still.
    float where = y();
    frames(60);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(y(), where);
    EXPECT_FLOAT_EQ(box->rect().anchored_position().x, 0);
}

TEST_F(TweenTest, KillTargetStopsEveryTweenOfTheObjectWhereItIs) {
    GameObject* other = engine.scene().create("Other");
    int done = 0;
    tweens.move_anchored_x(box, 175, 2).ease(Ease::Linear).on_complete([&] { ++done; });
    tweens.rotate(box, {0, 0, 90}, 2).on_complete([&] { ++done; });
    tweens.move_anchored_x(other, 175, 2).ease(Ease::Linear);
    frames(60);
    // The return value is the number of tweens stopped: the move and the turn of the box, but not
    // the tween on the other object.
    EXPECT_EQ(tweens.kill_target(Ref<GameObject>(box)), 2);
    Vec2 where = box->rect().anchored_position();
    float angle = z();
    // Half of the two seconds has passed, and half of 175 is 87.5.
    EXPECT_NEAR(where.x, 87.5f, kNear);
    frames(120);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(box->rect().anchored_position(), where);
    EXPECT_FLOAT_EQ(z(), angle);
    EXPECT_FLOAT_EQ(other->rect().anchored_position().x, 175) << "other objects go on";
}

// The fade targets the Swatch component and not the object, so the search by object has to match
// tweens on its components as well.
TEST_F(TweenTest, KillTargetOfAGameObjectReachesItsGraphicsToo) {
    auto* swatch = box->add_component<Swatch>();
    tweens.fade(swatch, 0, 1);
    frames(10);
    EXPECT_EQ(tweens.kill_target(box), 1);
}

TEST_F(TweenTest, StaleHandleNeverReachesTheTweenThatReusesItsSlot) {
    TweenHandle old = tweens.move_anchored_y(box, 10, 0.1f);
    // Ten frames outlast the 0.1 s tween, so its slot is free for the next one to take.
    frames(10);
    EXPECT_FALSE(tweens.is_active(old));
    TweenHandle fresh = tweens.move_anchored_y(box, 50, 0.5f);
    // Both calls go through the expired handle and must do nothing. If they matched by slot alone
    // they would stop the fresh tween.
    tweens.kill(old);
    tweens.pause(old);
    EXPECT_TRUE(tweens.is_playing(fresh));
    frames(60);
    EXPECT_FLOAT_EQ(y(), 50);
}

// ---- Control ----

TEST_F(TweenTest, PauseFreezesAndPlayResumes) {
    TweenHandle h = tweens.move_anchored_y(box, 100, 1).ease(Ease::Linear);
    frames(30);
    tweens.pause(h);
    frames(60);
    EXPECT_NEAR(y(), 50, kNear);
    tweens.play(h);
    // The 30 frames before the pause and these 15 make 0.75 s, hence 75. The 60 paused frames are
    // not caught up on.
    frames(15);
    EXPECT_NEAR(y(), 75, kNear);
}

// With three yoyo passes the resting place is 100, whereas two would end at 0, so complete() has
// to work out where the last pass finishes. The value is written at once, but the callback waits
// for the next tween phase.
TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsTheCompletionInTheTweenPhase) {
    int done = 0;
    TweenHandle h =
        tweens.move_anchored_y(box, 100, 1).loops(3, LoopType::Yoyo).on_complete([&] { ++done; });
    frames(5);
    tweens.complete(h);
    EXPECT_FLOAT_EQ(y(), 100);
    EXPECT_EQ(done, 0);
    frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(y(), 100);
}

TEST_F(TweenTest, RestartReturnsToTheCapturedStart) {
    box->rect().set_anchored_position({0, 20});
    TweenHandle h = tweens.move_anchored_y(box, 100, 1).ease(Ease::Linear);
    frames(30);
    tweens.restart(h);
    // The start captured at 20 comes back within the call, and the following 60 frames then cover
    // the full second again.
    EXPECT_FLOAT_EQ(y(), 20);
    frames(60);
    EXPECT_FLOAT_EQ(y(), 100);
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndCreateTweensIncludingTheirOwn) {
    GameObject* other = engine.scene().create("Other");
    // Declared before the lambda, which captures them by reference and first runs frames later,
    // when both have been assigned.
    TweenHandle self, victim;
    int chained = 0;
    self = tweens.move_anchored_y(box, 100, 0.1f).loops(kLoopForever).on_step_complete([&] {
        // The manager is in the middle of its pass here: one callback ends the tween being stepped
        // and one still to be stepped, and adds two more. None of this may upset the pass or skip
        // the new tweens.
        tweens.kill(self);
        tweens.kill(victim);
        tweens.move_anchored_x(other, 30, 0).on_complete([&] { ++chained; });
        tweens.move_anchored_x(box, 60, 0.1f).on_complete([&] { ++chained; });
    });
    victim = tweens.move_anchored_y(other, 500, 10);  // later in the same frame's pass
    // The step callback fires in the sixth frame, as 0.1 s is six frames. The zero-length tween it
    // creates has set x to 30 by then.
    frames(6);
    EXPECT_FALSE(tweens.is_active(self));
    EXPECT_FALSE(tweens.is_active(victim));
    EXPECT_FLOAT_EQ(other->rect().anchored_position().x, 30);
    float other_y = other->rect().anchored_position().y;
    frames(30);
    EXPECT_EQ(chained, 2);
    EXPECT_FLOAT_EQ(other->rect().anchored_position().y, other_y) << "stays where it was killed";
    EXPECT_FLOAT_EQ(box->rect().anchored_position().x, 60);
}

TEST_F(TweenTest, ColourFadeAndGenericFloatTweens) {
    auto* swatch = box->add_component<Swatch>();
    float fill = 0;
    tweens.color(swatch, {0, 0, 0, 0.647f}, 0.3f);
    tweens
        .to(
            swatch, [&] { return fill; }, [&](float f) { fill = f; }, 1, 0.3f)
        .ease(Ease::Linear);
    frames(9);
    EXPECT_NEAR(fill, 0.5f, kNear);
    frames(9);
    EXPECT_EQ(swatch->color, (Color{0, 0, 0, 0.647f}));
    EXPECT_FLOAT_EQ(fill, 1);
    tweens.fade(swatch, 0, 0.4f).ease(Ease::Linear);
    frames(12);
    // The fade starts from the alpha the colour tween left, so 12 of its 24 frames give half of
    // 0.647.
    EXPECT_NEAR(swatch->color.a, 0.647f / 2, kNear);
    EXPECT_FLOAT_EQ(swatch->color.r, 0) << "fading leaves the colour alone";
}

TEST_F(TweenTest, GenericTweenNeverCallsItsSetterOnceItsTargetIsGone) {
    auto* swatch = box->add_component<Swatch>();
    int sets = 0;
    tweens.to(
        swatch, [] { return 0.f; }, [&](float) { ++sets; }, 1, 1);
    frames(10);
    int before = sets;
    // Destroys the component alone. The box stays, so the tween has to follow the lifetime of the
    // exact target it was given.
    engine.scene().destroy(swatch);
    frames(60);
    EXPECT_LE(sets, before + 1);  // the frame of the destroy still steps
}

TEST_F(TweenTest, WorldAndLocalPositionTweens) {
    GameObject* parent = engine.scene().create("Parent");
    // The parent is moved off the origin to keep the box's world and local coordinates apart, so a
    // tween writing one in place of the other would miss its mark.
    parent->rect().set_anchored_position({100, 0});
    box->set_parent(parent, false);
    tweens.move_world(box, {300, 400}, 0.5f);
    // One frame more than the 30 that 0.5 s needs, so the first tween is finished before the
    // second begins.
    frames(31);
    EXPECT_NEAR(box->rect().world_position().x, 300, kNear);
    EXPECT_NEAR(box->rect().world_position().y, 400, kNear);
    tweens.move_local(box, {0, 0}, 0.3f);
    frames(19);
    EXPECT_NEAR(box->rect().local_position().x, 0, kNear);
    EXPECT_NEAR(box->rect().local_position().y, 0, kNear);
}

// ---- Rotation ----

TEST_F(TweenTest, RotationBeyond360TurnsTheFullAmountAndEndsExactlyOnTarget) {
    box->rect().set_local_euler({0, 0, 45});
    // Comes to 3690, which is 3645 degrees from the start, or ten full turns and 45 more. The
    // short way would only go from 45 to 90 and never pass 1000.
    const float target = 3600 + 3 * 45 - 45;
    int done = 0;
    tweens.rotate(box, {0, 0, target}, 3, RotateMode::Beyond360).on_complete([&] { ++done; });
    frames(90);
    EXPECT_GT(z(), 1000) << "turns the long way";
    frames(90);
    EXPECT_EQ(done, 1);
    // The angle is stored as given, not reduced to 90, hence the exact comparison.
    EXPECT_EQ(z(), target);
}

struct FastCase {
    float start, end;
    float mid;     // linear, so this is halfway round the short way
    float landed;  // the given angle, brought under 360 when it was beyond
};

class FastRotation : public TweenTest, public ::testing::WithParamInterface<FastCase> {};

// From 350 to 10 the short way is 20 degrees up through 360, so the middle is 360, the same as 0.
// From 200 to 30 it is 170 down, with 115 in the middle. A start of 10 and an end of 370 are the
// same direction, so nothing turns and the result is 10.
TEST_P(FastRotation, TakesTheShortWayAndEndsOnTheGivenAngle) {
    const FastCase& c = GetParam();
    box->rect().set_local_euler({0, 0, c.start});
    tweens.rotate(box, {0, 0, c.end}, 1).ease(Ease::Linear);
    frames(30);
    // Both sides are wrapped because the stored angle may lie a full turn from the figure in the
    // table, such as 360 against 0.
    EXPECT_NEAR(wrap_degrees(z()), wrap_degrees(c.mid), kNear);
    frames(31);
    EXPECT_FLOAT_EQ(z(), c.landed);
}

INSTANTIATE_TEST_SUITE_P(Tweens, FastRotation,
                         ::testing::Values(FastCase{350, 10, 0, 10}, FastCase{0, -180, -90, -180},
                                           FastCase{-25, 0, -12.5f, 0}, FastCase{10, 370, 10, 10},
                                           FastCase{0, -69, -34.5f, -69},
                                           FastCase{200, 30, 115, 30}));

// ---- Sequences ----

TEST_F(TweenTest, YoyoSequenceOfRotationsCompletesOnceBackAtTheStart) {
    // One pass lasts 0.06 s, or 3.6 frames, so passes and their parts end between frames and the
    // surplus time has to carry over. Ten passes need 36 frames: after 20 the sequence is still
    // running, after 40 it is done. An even number of yoyo passes ends back at the start.
    int done = 0, steps = 0;
    Tween seq = tweens.sequence();
    seq.append(tweens.rotate(box, {0, 0, 10}, 0.02f))
        .append(tweens.rotate(box, {0, 0, 0}, 0.02f))
        .append(tweens.rotate(box, {0, 0, -10}, 0.02f))
        .loops(10, LoopType::Yoyo)
        .on_step_complete([&] { ++steps; })
        .on_complete([&] { ++done; });
    TweenHandle h = seq;
    frames(20);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(tweens.is_active(h));
    frames(20);  // 10 passes of 0.06 s
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(done, 1);
    // Adding 180 before wrapping and taking it off afterwards moves the jump away from 0, so an
    // angle like 359.999 compares as -0.001.
    EXPECT_NEAR(wrap_degrees(z() + 180) - 180, 0, kNear);
    frames(60);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, SequenceOrdersTweensCallbacksAndIntervals) {
    std::vector<std::string> log;
    Tween seq = tweens.sequence();
    // The timeline is: shrink from 0 to 0.5 s, callback at 0.5 s, pause until 0.75 s, then grow
    // and move together until 1.25 s. join() starts its tween alongside the one appended before
    // it. The last on_complete belongs to the sequence, while "shrunk" belongs to the first tween
    // inside it.
    seq.append(tweens.scale(box, 0.f, 0.5f).ease(Ease::Linear).on_complete([&] {
           log.push_back("shrunk");
       }))
        .append_callback([&] { log.push_back("callback"); })
        .append_interval(0.25f)
        .append(tweens.scale(box, 1.f, 0.5f).ease(Ease::Linear))
        .join(tweens.move_anchored_y(box, 40, 0.5f).ease(Ease::Linear))
        .on_complete([&] { log.push_back("done"); });
    frames(15);
    EXPECT_NEAR(box->rect().local_scale().x, 0.5f, kNear);
    frames(15);
    EXPECT_EQ(log, (std::vector<std::string>{"shrunk", "callback"}));
    frames(14);  // in the interval: nothing moves
    EXPECT_FLOAT_EQ(box->rect().local_scale().x, 0);
    EXPECT_FLOAT_EQ(y(), 0);
    // Sixty frames in all are 1 s, which is 0.25 s into the 0.5 s pair, so both stand halfway.
    frames(16);  // the appended and the joined tween run side by side
    EXPECT_NEAR(box->rect().local_scale().x, 0.5f, kNear);
    EXPECT_NEAR(y(), 20, kNear);
    frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"shrunk", "callback", "done"}));
    EXPECT_FLOAT_EQ(box->rect().local_scale().x, 1);
    EXPECT_FLOAT_EQ(y(), 40);
}

TEST_F(TweenTest, RestartLoopedSequenceReplaysFromItsStartValues) {
    int timer = 5;
    Tween seq = tweens.sequence();
    // The counter hangs on a part of the sequence, so it goes down once per pass of the whole: 5
    // to 4 after the first shrink and to 0 after the fifth.
    seq.append(tweens.scale(box, 0.f, 0.5f).ease(Ease::Linear).on_step_complete([&] { --timer; }))
        .append(tweens.scale(box, 1.f, 0.5f).ease(Ease::Linear))
        .loops(5);
    frames(60 + 15);
    EXPECT_EQ(timer, 4) << "one shrink finished";
    // At 1.25 s the second pass is halfway through its shrink from 1, so the scale is 0.5.
    EXPECT_NEAR(box->rect().local_scale().x, 0.5f, kNear) << "second pass shrinking again";
    frames(60 * 5);
    EXPECT_EQ(timer, 0);
}

// The object destroyed belongs to the second part, which would not begin until 0.5 s. The sequence
// still ends as a whole after ten frames, including the part already moving the box, and reports
// no completion.
TEST_F(TweenTest, SequenceDiesWithAnyOfItsTargets) {
    GameObject* other = engine.scene().create("Other");
    int done = 0;
    Tween seq = tweens.sequence();
    seq.append(tweens.move_anchored_y(box, 10, 0.5f))
        .append(tweens.move_anchored_y(other, 10, 0.5f))
        .on_complete([&] { ++done; });
    frames(10);
    engine.scene().destroy(other);
    frames(120);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tweens.active_count(), 0u);
}

// ---- Shakes ----

TEST_F(TweenTest, PositionShakeWandersAndReturnsExactlyToTheStart) {
    box->rect().set_anchored_position({12.5f, -40});
    int done = 0;
    tweens.shake_position(box, 0.5f, 20, 10, 90, false, true).on_complete([&] { ++done; });
    float farthest = 0;
    // Forty frames outlast the 30 of the shake, so the loop sees both the widest swing and the
    // rest position.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        farthest = std::max(farthest, distance(box->rect().anchored_position(), {12.5f, -40}));
    }
    // Guards against a shake that hardly moves, which would pass the other checks. The next line
    // holds it within the strength of 20.
    EXPECT_GT(farthest, 5);
    EXPECT_LE(farthest, 20 + kNear);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(box->rect().anchored_position(), Vec2(12.5f, -40));
}

TEST_F(TweenTest, RotationShakeReturnsToTheStartAngle) {
    box->rect().set_local_euler({0, 0, 30});
    tweens.shake_rotation(box, 0.5f, 10, 10, 5, true);
    bool moved = false;
    for (int i = 0; i < 40; ++i) {
        frames(1);
        // Remembers any swing of more than one degree, since the final angle would also be 30 if
        // nothing had ever turned.
        moved = moved || std::fabs(z() - 30) > 1;
    }
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(z(), 30);
}

TEST(TweenShake, SameSeedSamePath) {
    // Each call builds its own engine and seeds it before making the shake, so no random state
    // carries over between calls and the seed alone decides the path.
    auto path = [](uint64_t seed) {
        Engine engine;
        engine.tweens().seed(seed);
        GameObject* g = engine.scene().create("G");
        engine.tweens().shake_position(g, 0.1f, 20, 10, 90, true);
        std::vector<Vec2> out;
        // Six frames cover the whole 0.1 s shake, so the path is compared from its first step to
        // its last.
        for (int i = 0; i < 6; ++i) {
            engine.step(kFrame);
            out.push_back(g->rect().anchored_position());
        }
        return out;
    };
    EXPECT_EQ(path(7), path(7));
    EXPECT_NE(path(7), path(8));
    for (Vec2 p : path(7)) EXPECT_EQ(p.x, std::round(p.x)) << "snapping keeps whole pixels";
}

}  // namespace
}  // namespace wz
