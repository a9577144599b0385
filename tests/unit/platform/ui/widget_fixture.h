// Shared set-up for widget tests: an engine, the widget types, and a plain graphic to aim at.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/graphic.h"
#include "platform/scene/scene.h"
#include "platform/ui/widget_types.h"

namespace wz {

// The simplest drawn thing: a rectangle that catches pointers.
class Swatch : public ComponentOf<Swatch, Graphic> {
public:
    void draw(Renderer&) const override {}
};

// A handler target for layout bindings.
class Counter : public ComponentOf<Counter> {
public:
    int hits = 0;
    void Hit() { ++hits; }
};

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_platform_types();
        register_widget_types(TypeRegistry::instance());
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::instance().add<Swatch>("Swatch").base<Graphic>();
            TypeRegistry::instance().add<Counter>("Counter").handler("Hit", &Counter::Hit);
        }
    }

    // An element of `size` whose centre sits at `center` on the screen.
    GameObject* element(const char* name, Vec2 center, Vec2 size, GameObject* parent = nullptr) {
        GameObject* g = scene.create(name, parent);
        g->rect().set_size(size);
        g->rect().set_world_position(center);
        return g;
    }

    static PointerEvent at(Vec2 position, int finger = 0) {
        PointerEvent e;
        e.finger = finger;
        e.position = position;
        e.press_position = position;
        return e;
    }

    void frame() { engine.step(1 / 60.f); }

    Engine engine;
    Scene& scene = engine.scene();
};

}  // namespace wz
