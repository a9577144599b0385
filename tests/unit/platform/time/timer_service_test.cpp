// Timers versus invocations by name: who survives a destroy, when a delay runs out, frame order.
#include "platform/time/timer_service.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace wz {
namespace {

// Steps a whole Engine in frames of a sixtieth of a second and counts callbacks, so that delays
// are tested as frame counts. Timers created directly are set against calls scheduled by method
// name on a component, mainly in what happens when the object is destroyed. Time moves only when a
// test asks for frames.
constexpr float kFrame = 1 / 60.f;

class Pinger : public ComponentOf<Pinger> {
public:
    // Static, so the count can still be read after the component has been destroyed.
    static inline int pings = 0;
    void Ping() { ++pings; }
};

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The type registry is shared by the whole process, so the type is added once, while the
        // counter is reset for each test.
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::instance().add<Pinger>("Pinger").handler("Ping", &Pinger::Ping);
        }
        Pinger::pings = 0;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    Engine engine;
};

TEST_F(TimerTest, OneShotRunsInTheFirstFrameThatReachesItsTime) {
    int runs = 0;
    engine.timers().after(0.4, [&] { ++runs; });
    frames(23);
    EXPECT_EQ(runs, 0);
    frames(1);  // 24 frames of 1/60 s are 0.4 s
    EXPECT_EQ(runs, 1);
    frames(30);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, ZeroDelayMeansNextFrame) {
    int runs = 0;
    engine.timers().after(0, [&] { ++runs; });
    // The callback must not run inside the call that schedules it, even with no delay.
    EXPECT_EQ(runs, 0);
    frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, UnownedTimerOutlivesItsSchedulerButInvokeDoesNot) {
    GameObject* level = engine.scene().create("Level-1");
    auto* pinger = level->add_component<Pinger>();
    int timer_runs = 0;
    engine.timers().after(0.5, [&] { ++timer_runs; });
    pinger->invoke("Ping", 0.5f);
    engine.timers().after(0.5, [&] { ++timer_runs; }, level);  // owned by the level
    // One frame passes first, so all three are already waiting when the level is destroyed. The
    // next 60 frames go well beyond 0.5 s.
    frames(1);
    engine.scene().destroy(level);
    frames(60);
    EXPECT_EQ(timer_runs, 1) << "only the owner-less timer survives";
    EXPECT_EQ(Pinger::pings, 0) << "invocations by name die with their component";
}

TEST_F(TimerTest, LoopingTimerRepeatsUntilCancelled) {
    int runs = 0;
    TimerHandle h = engine.timers().every(0.8, [&] { ++runs; });
    // 150 frames are 2.5 s, which covers the runs at 0.8, 1.6 and 2.4 s.
    frames(int(60 * 2.5));
    EXPECT_EQ(runs, 3);
    engine.timers().cancel(h);
    EXPECT_FALSE(engine.timers().pending(h));
    // Another 2 s would bring at least two more runs if the cancel had no effect.
    frames(120);
    EXPECT_EQ(runs, 3);
}

TEST_F(TimerTest, TimeScaleZeroFreezesTimers) {
    int runs = 0;
    engine.timers().after(0.1, [&] { ++runs; });
    engine.clock().set_time_scale(0);
    frames(60);
    EXPECT_EQ(runs, 0);
    engine.clock().set_time_scale(1);
    // Seven frames are about 0.117 s. The timer needs them all over again because the frozen
    // second did not count towards its delay.
    frames(7);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, EachCallGetsItsOwnTimerInDueOrder) {
    std::vector<int> order;
    // Scheduled out of order on purpose. The two timers due at 0.3 s must run in the order they
    // were created.
    engine.timers().after(0.3, [&] { order.push_back(2); });
    engine.timers().after(0.1, [&] { order.push_back(1); });
    engine.timers().after(0.3, [&] { order.push_back(3); });
    frames(30);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimerTest, UnknownInvokeTargetIsReportedNotSilent) {
    GameObject* g = engine.scene().create("G");
    auto* pinger = g->add_component<Pinger>();
    // A name with no registered handler gives an empty handle at once, so the caller can notice it
    // without waiting for the delay.
    TimerHandle h = engine.invoker().invoke(*pinger, "NoSuchMethod", 0.1);
    EXPECT_FALSE(h);
}

}  // namespace
}  // namespace wz
