// Layout-configured tweens: autoplay, pause and play, restart and rewind from the start values.
#include "platform/anim/tween_animation.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/anim/anim_types.h"
#include "platform/engine.h"
#include "platform/scene/graphic.h"
#include "platform/scene/scene.h"

namespace wz {
namespace {

// Drives TweenAnimation components through a real Engine at a fixed 60 steps a second and checks
// where the animated object ends up. The fixture makes one object with a graphic, add() configures
// a tween component on it before any frame has run, and run() then advances time. Most checks read
// the object's anchored x, which under the usual set-up equals the elapsed seconds times 100. The
// completions counter is fed by the listener that add() attaches, so it covers that component
// alone.
constexpr float kFrame = 1 / 60.f;
// A frame's worth of travel at 100 px/s, for tweens that start a frame early or late.
constexpr float kSlack = 2;

// A graphic that draws nothing. It gives the fade and color kinds a colour to change without
// needing a renderer.
class Tint : public ComponentOf<Tint, Graphic> {
public:
    void draw(Renderer&) const override {}
};

class TweenAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_anim_types(TypeRegistry::instance());
        // SetUp runs for each test while the registry is one per process, so the static flag keeps
        // Tint from being added again by the second test.
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::instance().add<Tint>("Tint").base<Graphic>();
        }
        phone = scene.create("Phone");
        tint = phone->add_component<Tint>();
    }
    // The usual set-up: 100 px to the right over one second, linear.
    TweenAnimation* add(std::function<void(TweenAnimation&)> configure = {}) {
        auto* a = phone->add_component<TweenAnimation>();
        a->kind = "move";
        a->to = {100, 0, 0};
        a->duration = 1;
        a->ease = "Linear";
        // Runs after the defaults, so a test can override any of them, and before the first step,
        // so the tween starts with the final settings.
        if (configure) configure(*a);
        a->on_complete.add_listener([this] { ++completions; });
        return a;
    }
    void run(float seconds) {
        // Adding a half rounds to the nearest whole frame. Without it a quotient such as 20.9999
        // for 0.35 s would be cut to 20 frames instead of 21.
        int n = int(seconds / kFrame + 0.5f);
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    float x() const { return phone->rect().anchored_position().x; }

    // Declared ahead of scene, which is a reference obtained from it; members are initialised in
    // declaration order.
    Engine engine;
    Scene& scene = engine.scene();
    GameObject* phone = nullptr;
    Tint* tint = nullptr;
    int completions = 0;
};

TEST_F(TweenAnimationTest, RestartPlaysAgainFromTheBeginning) {
    TweenAnimation* a = add();
    run(0.5f);
    EXPECT_NEAR(x(), 50, kSlack);
    // Interrupts the first pass halfway. That pass must not count as a completion, which is why
    // the counter reads 1 and not 2 after the next full pass.
    a->restart();
    EXPECT_EQ(x(), 0) << "back at the start at once";
    run(0.25f);
    EXPECT_NEAR(x(), 25, kSlack);
    // Together with the quarter second before it this makes 1.25 s, past the one-second duration,
    // so the value has to stop on 100 exactly.
    run(1);
    EXPECT_EQ(x(), 100);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(a->is_complete());

    a->restart();
    EXPECT_EQ(x(), 0) << "a finished animation restarts too";
    run(1.1f);
    EXPECT_EQ(x(), 100);
    EXPECT_EQ(completions, 2);
}

// A panel's pop-in: shown, hidden and shown again, it plays from its start each time; without
// the flag a second showing leaves it where it ended.
TEST_F(TweenAnimationTest, ReplayOnEnablePlaysEachShowingFromTheStart) {
    TweenAnimation* a = add([](TweenAnimation& t) { t.replay_on_enable = true; });
    run(1.1f);
    EXPECT_EQ(x(), 100);
    // Switching off and on again with no frame between shows that enabling alone puts the start
    // value back, before the tween has stepped.
    phone->set_active(false);
    phone->set_active(true);
    EXPECT_EQ(x(), 0);
    run(0.5f);
    EXPECT_NEAR(x(), 50, kSlack);
    phone->set_active(false);
    phone->set_active(true);
    EXPECT_EQ(x(), 0) << "a showing cut short starts over too";
    run(1.1f);
    EXPECT_EQ(x(), 100);
    EXPECT_TRUE(a->is_complete());

    // The flag is changed on a finished component, so it has to be consulted at the next showing
    // and not only when the component is first set up.
    a->replay_on_enable = false;
    phone->set_active(false);
    phone->set_active(true);
    EXPECT_EQ(x(), 100);
}

TEST_F(TweenAnimationTest, RestartWaitsForTheDelayAgain) {
    TweenAnimation* a = add([](TweenAnimation& t) { t.delay = 0.5f; });
    // One second less the half-second delay leaves 0.5 s of travel, hence 50.
    run(1);
    EXPECT_NEAR(x(), 50, kSlack);
    a->restart();
    // 0.4 s is still inside the renewed delay. The next 0.35 s bring the total to 0.75 s, of which
    // 0.25 s is movement, hence 25.
    run(0.4f);
    EXPECT_EQ(x(), 0);
    run(0.35f);
    EXPECT_NEAR(x(), 25, kSlack);
}

TEST_F(TweenAnimationTest, RelativeRestartDoesNotAddUp) {
    // Placed before the tween exists, so 10 is the captured start: 10 + 100 = 110 on both passes,
    // where adding to the last end would give 210.
    phone->rect().set_anchored_position({10, 0});
    TweenAnimation* a = add([](TweenAnimation& t) { t.relative = true; });
    run(1.1f);
    EXPECT_EQ(x(), 110);
    a->restart();
    EXPECT_EQ(x(), 10);
    run(1.1f);
    EXPECT_EQ(x(), 110) << "the amount is added to the first start, not to the last end";
}

TEST_F(TweenAnimationTest, PauseHoldsAndPlayResumes) {
    TweenAnimation* a = add();
    run(0.3f);
    a->pause();
    // Read after pausing and compared exactly, since a paused tween may not write even a slightly
    // different value.
    const float held = x();
    EXPECT_FALSE(a->is_playing());
    run(1);
    EXPECT_EQ(x(), held);
    a->play();
    EXPECT_TRUE(a->is_playing());
    // 0.3 s before the pause and 0.2 s after it make 0.5 s of travel; the second spent paused does
    // not count.
    run(0.2f);
    EXPECT_NEAR(x(), 50, kSlack);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenAnimationTest, WithoutAutoplayItWaitsForPlay) {
    TweenAnimation* a = add([](TweenAnimation& t) { t.autoplay = false; });
    run(0.5f);
    EXPECT_EQ(x(), 0);
    a->play();
    run(0.5f);
    EXPECT_NEAR(x(), 50, kSlack);
}

// Unlike restart(), rewind() leaves the tween stopped at its start, so half a second passes
// without movement until play() is called.
TEST_F(TweenAnimationTest, RewindGoesBackAndWaits) {
    TweenAnimation* a = add();
    run(0.5f);
    a->rewind();
    EXPECT_EQ(x(), 0);
    run(0.5f);
    EXPECT_EQ(x(), 0);
    a->play();
    run(0.5f);
    EXPECT_NEAR(x(), 50, kSlack);
}

// Each case gets its own object and component, so no end value can leak into the next. The last
// three cases cover looping and relative amounts as well as the plain kinds.
TEST_F(TweenAnimationTest, EveryKindReachesItsEndValue) {
    struct Case {
        const char* name;
        std::function<void(TweenAnimation&)> configure;
        std::function<bool(const GameObject&, const Tint&)> reached;
    };
    const Case cases[] = {
        {"move_y",
         [](TweenAnimation& t) {
             t.kind = "move_y";
             t.to = {0, -376, 0};
         },
         [](const GameObject& g, const Tint&) { return g.rect().anchored_position().y == -376; }},
        {"rotate",
         [](TweenAnimation& t) {
             t.kind = "rotate";
             t.to = {0, 0, 30};
         },
         [](const GameObject& g, const Tint&) {
             return std::fabs(g.rect().local_euler().z - 30) < 1e-3f;
         }},
        {"scale",
         [](TweenAnimation& t) {
             t.kind = "scale";
             t.to = {1.2f, 0.85f, 1};
         },
         [](const GameObject& g, const Tint&) {
             return g.rect().local_scale() == Vec3{1.2f, 0.85f, 1};
         }},
        {"fade",
         [](TweenAnimation& t) {
             t.kind = "fade";
             t.to_alpha = 0;
         },
         [](const GameObject&, const Tint& c) { return c.color.a == 0; }},
        {"color",
         [](TweenAnimation& t) {
             t.kind = "color";
             t.to_color = {0, 0, 0, 0.5f};
         },
         [](const GameObject&, const Tint& c) {
             return c.color == Color{0, 0, 0, 0.5f};
         }},
        {"yoyo",
         [](TweenAnimation& t) {
             t.to = {100, 0, 0};
             // Two passes of 0.5 s fill the same one second as the other cases, and the second
             // pass leads back to 0.
             t.loops = 2;
             t.loop_type = "yoyo";
             t.duration = 0.5f;
         },
         [](const GameObject& g, const Tint&) { return g.rect().anchored_position().x == 0; }},
        {"relative scale",
         [](TweenAnimation& t) {
             t.kind = "scale";
             t.to = {-0.1f, -0.1f, 0};
             t.relative = true;
         },
         [](const GameObject& g, const Tint&) {
             // A new object has scale 1, so a relative -0.1 ends at 0.9. The tolerance absorbs the
             // rounding of that sum.
             return std::fabs(g.rect().local_scale().x - 0.9f) < 1e-5f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = scene.create(c.name);
        const Tint* t = g->add_component<Tint>();
        auto* a = g->add_component<TweenAnimation>();
        // Set before configure so that a case can shorten it, as yoyo does. No ease is chosen
        // here, because the end value must not depend on the curve.
        a->duration = 1;
        c.configure(*a);
        int done = 0;
        a->on_complete.add_listener([&] { ++done; });
        run(1.1f);
        EXPECT_TRUE(c.reached(*g, *t));
        EXPECT_EQ(done, 1);
    }
}

TEST_F(TweenAnimationTest, EndlessLoopNeverCompletesButPauses) {
    TweenAnimation* a = add([](TweenAnimation& t) {
        t.loops = -1;
        t.loop_type = "yoyo";
        t.duration = 0.2f;
    });
    // Fifteen passes of 0.2 s go by, and none of them may be reported as the completion.
    run(3);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(a->is_playing());
    a->pause();
    const float held = x();
    run(1);
    EXPECT_EQ(x(), held);
}

TEST_F(TweenAnimationTest, DestroyedObjectTakesItsTweenAlong) {
    TweenAnimation* a = add();
    run(0.2f);
    // The handle is copied out while the component still exists, because the component goes away
    // with its object.
    const TweenHandle h = a->tween();
    // Shows that the handle was live beforehand; otherwise the inactive check at the end could
    // pass for a tween that never ran.
    ASSERT_TRUE(engine.tweens().is_active(h));
    scene.destroy(phone);
    run(0.1f);
    EXPECT_FALSE(engine.tweens().is_active(h));
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenAnimationTest, CloneTweensItsOwnObjectFromItsOwnStart) {
    GameObject* tpl = scene.create("Tree", scene.templates());
    auto* a = tpl->add_component<TweenAnimation>();
    a->to = {0, 50, 0};
    a->duration = 1;
    a->ease = "Linear";
    GameObject* copy = scene.instantiate(*tpl);
    // Moved after cloning but before any frame, so the clone's start has to be read from its own
    // object at 10. The restart at the end returns there and not to the template's 0.
    copy->rect().set_anchored_position({0, 10});
    run(1.1f);
    EXPECT_EQ(copy->rect().anchored_position(), (Vec2{0, 50}));
    EXPECT_EQ(tpl->rect().anchored_position(), (Vec2{0, 0})) << "the template never moves";
    copy->get_component<TweenAnimation>()->restart();
    EXPECT_EQ(copy->rect().anchored_position(), (Vec2{0, 10}));
}

}  // namespace
}  // namespace wz
