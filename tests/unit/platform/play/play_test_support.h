// Shared pieces for the player's tests: a drawn rectangle, a stand-in level script and a host
// that builds its scene in code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/play/play_host.h"
#include "platform/play/play_probe.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/graphic.h"
#include "platform/scene/scene.h"
#include "platform/ui/widget_types.h"

namespace wz::play_test {

// A rectangle that catches pointers and draws nothing.
class Patch : public ComponentOf<Patch, Graphic> {
public:
    void draw(Renderer&) const override {}
};

// What a level script looks like to the player: object fields, a list, a number, a handler.
class FakeLevel : public ComponentOf<FakeLevel> {
public:
    Ref<GameObject> okButton;
    std::vector<Ref<GameObject>> items;
    Ref<Patch> face;
    int score = 0;
    int praised = 0;
    void OnPraise() { ++praised; }
};

inline void register_test_types() {
    register_platform_types();
    register_widget_types(TypeRegistry::instance());
    register_play_types(TypeRegistry::instance());
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::instance();
    r.add<Patch>("PlayTestPatch").base<Graphic>();
    r.add<FakeLevel>("PlayTestLevel")
        .field("okButton", &FakeLevel::okButton)
        .field("items", &FakeLevel::items)
        .field("face", &FakeLevel::face)
        .field("score", &FakeLevel::score)
        .handler("OnPraise", &FakeLevel::OnPraise);
}

// An element of `size` whose rect's centre is at `centre` on the screen.
inline GameObject* element(Scene& scene, const std::string& name, Vec2 centre, Vec2 size,
                           GameObject* parent = nullptr) {
    GameObject* g = scene.create(name, parent);
    g->rect().set_size(size);
    g->rect().set_world_position(centre);
    return g;
}

// Boots by calling `build`; a level root and script may be named for target lookups.
class CodeHost : public PlayHost {
public:
    std::function<void(Engine&, CodeHost&)> build;
    Ref<GameObject> level;
    Ref<Component> script;
    int boots = 0;
    bool game = false;

    std::string name() const override { return "the test host"; }
    bool boot(Engine& engine, const PlaySetup&, std::string&) override {
        ++boots;
        if (build) build(engine, *this);
        return true;
    }
    bool has_game() const override { return game; }
    std::string check_level(const std::string& mode, int n) const override {
        return mode == "classic" && n <= 3 ? "" : "classic has 3 levels";
    }
    Component* level_script(Engine&) override { return script.get(); }
    GameObject* level_root(Engine&) override { return level.get(); }
    std::string type_alias(std::string_view prefix) const override {
        return prefix == "lv" ? "PlayTestLevel" : "";
    }
};

}  // namespace wz::play_test
