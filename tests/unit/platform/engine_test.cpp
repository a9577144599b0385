// The engine's frame order, which level scripts rely on (an update sees this frame's input, a
// timer sees this frame's updates, a destroy happens after everything else).
#include "platform/engine.h"

#include <gtest/gtest.h>

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace wz {
namespace {

// Records the phases of an engine step as words in one list and compares the list with the
// expected order. Stepper's callbacks and a timer write to it, and it lives as long as the
// process, so a test clears it before the step it measures. The clock is checked separately, by
// counting steps.
std::vector<std::string>& order() {
    static std::vector<std::string> o;
    return o;
}

class Stepper : public ComponentOf<Stepper> {
public:
    void Later() { order().push_back("invoke"); }

protected:
    void start() override { order().push_back("start"); }
    void update(float) override { order().push_back("update"); }
    void late_update(float) override { order().push_back("late"); }
    void on_destroy() override { order().push_back("destroy"); }
};

TEST(EngineFrame, PhasesRunInTheDocumentedOrder) {
    // The type registry outlives the test, so a repeated run in the same process must not add the
    // type again.
    static bool registered = false;
    if (!registered) {
        registered = true;
        TypeRegistry::instance().add<Stepper>("Stepper").handler("Later", &Stepper::Later);
    }
    Engine engine;
    GameObject* g = engine.scene().create("G");
    auto* s = g->add_component<Stepper>();
    s->invoke("Later", 0);
    engine.timers().after(0, [&] {
        order().push_back("timer");
        engine.scene().destroy(g);
    });
    // Drops whatever the set-up recorded; "start" in the expected list therefore shows that it
    // runs inside the step.
    order().clear();
    engine.step(1 / 60.f);
    EXPECT_EQ(order(), (std::vector<std::string>{"start", "update", "late", "invoke", "timer", "destroy"}));
}

TEST(EngineFrame, GameTimeFollowsTimeScaleButFramesStillCount) {
    Engine engine;
    engine.clock().set_time_scale(0.5f);
    for (int i = 0; i < 60; ++i) engine.step(1 / 60.f);
    // Sixty steps of 1/60 s make one real second, and half of that at scale 0.5.
    EXPECT_NEAR(engine.clock().time(), 0.5, 1e-6);
    EXPECT_NEAR(engine.clock().unscaled_time(), 1.0, 1e-6);
    EXPECT_EQ(engine.clock().frame(), 60u);
}

}  // namespace
}  // namespace wz
