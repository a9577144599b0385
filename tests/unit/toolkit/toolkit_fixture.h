// Shared set-up for the toolkit tests: an engine, the toolkit types, a stand-in level script,
// layouts from text, and fingers through the real input queue.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/event_center.h"
#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/layout/layout_loader.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"
#include "toolkit/register_toolkit.h"

namespace wz::game {

// Stands in for the levels the toolkit reports to: counts the calls, carries the sprite the
// hamster holes read.
class ProbeLevel : public ComponentOf<ProbeLevel, LevelScript> {
public:
    Sprite outSprite;
    int corrects = 0;
    int wrongs = 0;
    void Correct() { ++corrects; }
    void Wrong() { ++wrongs; }
};

// Listens to one event-bus kind for as long as it lives.
template <class... Args>
class BusProbe {
public:
    explicit BusProbe(EventCenterType type) : type_(type) {
        callback_ = CallBack<Args...>::of(
            std::function<void(Args...)>([this](Args... args) { heard(args...); }));
        EventCenter::AddListener(type_, callback_);
    }
    ~BusProbe() { EventCenter::RemoveListener(type_, callback_); }
    BusProbe(const BusProbe&) = delete;
    BusProbe& operator=(const BusProbe&) = delete;

    int count = 0;
    std::vector<int> values;  // the integer argument, for kinds that carry one

private:
    void heard(Args... args) {
        ++count;
        if constexpr (sizeof...(Args) == 1) (values.push_back(args), ...);
    }

    EventCenterType type_;
    CallBack<Args...> callback_;
};

// The middle of the default 750 x 1334 screen, where a full-screen root's centre sits.
inline constexpr Vec2 kScreenCenter{375, 667};

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_platform_types();
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry& r = TypeRegistry::instance();
            register_level_script_type(r);
            register_toolkit_types(r);
            r.add<ProbeLevel>("ProbeLevel")
                .base<LevelScript>()
                .field("outSprite", &ProbeLevel::outSprite)
                .handler("Correct", &ProbeLevel::Correct)
                .handler("Wrong", &ProbeLevel::Wrong);
        }
        reset_toolkit_class_state();
    }

    void TearDown() override { reset_toolkit_class_state(); }

    // Builds a layout under `parent` (the scene's root when null); fails the test on errors.
    GameObject* load(std::string_view json, GameObject* parent = nullptr) {
        LayoutResult result =
            LayoutLoader().load_text(json, "toolkit-test", parent ? parent : scene.root());
        EXPECT_TRUE(result.ok()) << result.error_text();
        return result.root;
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(1 / 60.f);
    }

    void down(Vec2 at, int finger = 0) {
        engine.input().queue(InputEvent::finger_down(finger, at));
        frame();
    }
    void move(Vec2 to, int finger = 0) {
        engine.input().queue(InputEvent::finger_move(finger, to));
        frame();
    }
    void up(Vec2 at, int finger = 0) {
        engine.input().queue(InputEvent::finger_up(finger, at));
        frame();
    }
    void tap(Vec2 at, int finger = 0) {
        down(at, finger);
        up(at, finger);
    }

    // Where a child placed at anchored `pos` under a full-screen root sits on the screen.
    static Vec2 on_screen(Vec2 pos) { return kScreenCenter + pos; }

    Engine engine;
    Scene& scene = engine.scene();
};

}  // namespace wz::game
