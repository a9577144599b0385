// Shared pieces for input and gesture tests: a plain hit-testable block, a journal, finger helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/graphic.h"
#include "platform/scene/scene.h"

namespace wz::testing_support {

constexpr float kFrame = 1 / 60.f;

inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// The smallest Graphic: draws nothing, hit by its rect.
class Block : public ComponentOf<Block, Graphic> {
public:
    void draw(Renderer&) const override {}
};

inline void register_block() {
    register_platform_types();
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::instance().add<Block>("TestBlock").base<Graphic>();
}

// An engine with helpers to lay out blocks and move fingers frame by frame.
class InputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        register_block();
        journal().clear();
    }

    // A block `size` wide centred on the screen point `center`, under `parent` (root when null).
    GameObject* block(const std::string& name, Vec2 center, Vec2 size, GameObject* parent = nullptr,
                      bool graphic = true) {
        GameObject* g = scene.create(name, parent);
        g->rect().set_size(size);
        g->rect().set_world_position(center);
        if (graphic) g->add_component<Block>();
        return g;
    }

    void frame() { engine.step(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void press(Vec2 p, int finger = 0) {
        input.queue(InputEvent::finger_down(finger, p));
        frame();
    }
    void move(Vec2 p, int finger = 0) {
        input.queue(InputEvent::finger_move(finger, p));
        frame();
    }
    void release(Vec2 p, int finger = 0) {
        input.queue(InputEvent::finger_up(finger, p));
        frame();
    }
    void tap(Vec2 p, int finger = 0) {
        press(p, finger);
        release(p, finger);
    }
    // Down at `from`, one move a frame in `steps` equal steps, up at `to`.
    void drag(Vec2 from, Vec2 to, int steps, int finger = 0) {
        press(from, finger);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (float(i) / steps), finger);
        release(to, finger);
    }

    Engine engine;
    Scene& scene = engine.scene();
    Input& input = engine.input();
};

}  // namespace wz::testing_support
