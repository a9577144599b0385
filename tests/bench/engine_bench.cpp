// Frame cost of a busy scene, of the game's own main scene with a level on screen, and the cost
// of cloning a level-sized layout; prints, never asserts.
#include <benchmark/benchmark.h>

#include <string>

#include "flow/game_boot.h"
#include "flow/level_choice.h"

#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/gestures/quick_drag.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace wz {
namespace {

// Two benchmarks share one tree builder. The first steps a whole engine with tweens running and a
// finger moving, so its time covers everything a step does. The second times only the
// instantiation of a template, with the clean-up of each clone kept off the clock. Types are
// registered before an engine is built in both.
constexpr float kFrame = 1 / 60.f;

// A scene shaped like the game's: panels of buttons with icons and labels, some draggables.
void build_tree(Scene& scene, GameObject* parent, int objects) {
    // Counts panels and children together, so the total is exact even when the last panel is cut
    // short. With 299 objects, 29 full groups of ten make 290, and a last panel with eight
    // children makes the rest.
    int made = 0;
    while (made < objects) {
        GameObject* panel = scene.create("Panel", parent);
        panel->add_component<Image>();
        ++made;
        for (int i = 0; i < 9 && made < objects; ++i, ++made) {
            GameObject* b = scene.create("Button (" + std::to_string(i) + ")", panel);
            b->rect().set_anchored_position({float(i * 20), float(i * 10)});
            b->add_component<Image>();
            if (i % 3 == 0) b->add_component<Button>();
            if (i % 3 == 1) b->add_component<QuickDrag>();
            if (i % 3 == 2) b->add_component<Text>()->text = "label";
        }
    }
}

// A finger sweeping along a line across the screen, down for two seconds at a time, so
// dispatch, raycasts and drags run as they do under a playing thumb.
void move_finger(Engine& engine, int frame, float y) {
    float x = float(100 + frame % 500);
    if (frame % 120 == 0) engine.input().queue(InputEvent::finger_down(0, {x, y}));
    else if (frame % 120 == 119) engine.input().queue(InputEvent::finger_up(0, {x, y}));
    else engine.input().queue(InputEvent::finger_move(0, {x, y}));
}

void BM_FrameWith2000ObjectsAnd200Tweens(benchmark::State& state) {
    register_platform_types();
    Engine engine;
    build_tree(engine.scene(), engine.scene().root(), 2000);
    std::vector<GameObject*> movers;
    for (GameObject* p : engine.scene().root()->children())
        for (GameObject* c : p->children()) movers.push_back(c);
    for (int i = 0; i < 200; ++i)
        engine.tweens().move_anchored(movers[i * 7 % movers.size()], {300, 600}, 5.f)
            .loops(kLoopForever, LoopType::Yoyo);
    engine.step(kFrame);
    int frame = 0;
    for (auto _ : state) {
        move_finger(engine, frame++, 700);
        engine.step(kFrame);
    }
    state.counters["objects"] = double(engine.scene().object_count());
}
BENCHMARK(BM_FrameWith2000ObjectsAnd200Tweens)->Unit(benchmark::kMicrosecond);

// Whether level 2 still has a newspaper over its window for the finger to peel.
bool has_newspaper_left() {
    GameObject* level = game::level_on_screen();
    if (!level) return false;
    for (GameObject* child : level->children())
        if (child->name().starts_with("underObj") && child->active_in_hierarchy()) return true;
    return false;
}

// Boots the game and puts level 2 on screen, stepping until each is settled.
bool start_level_two(Engine& engine, bool boot, std::string& error) {
    if (boot && !game::boot_game(engine, error)) return false;
    for (int i = 0; i < 600 && !game::game_settled(engine); ++i) engine.step(kFrame);
    if (!game::choose_level(engine, "classic", 2, error)) return false;
    for (int i = 0; i < 600 && !game::game_settled(engine); ++i) engine.step(kFrame);
    return true;
}

// The real game: its main scene with every menu and board under it, and level 2 on screen with
// a finger dragging its newspapers about; once they are all peeled off, the level is chosen
// again (untimed), so every frame measured has the level as a player meets it.
void BM_FrameMainSceneWithLevel(benchmark::State& state) {
    Engine engine;
    std::string error;
    if (!start_level_two(engine, true, error)) return state.SkipWithError(error.c_str());
    int frame = 0;
    for (auto _ : state) {
        move_finger(engine, frame, 720);
        engine.step(kFrame);
        if (++frame % 120 == 0 && !has_newspaper_left()) {
            state.PauseTiming();
            if (!start_level_two(engine, false, error)) return state.SkipWithError(error.c_str());
            state.ResumeTiming();
        }
    }
    state.counters["objects"] = double(engine.scene().object_count());
}
BENCHMARK(BM_FrameMainSceneWithLevel)->Unit(benchmark::kMicrosecond);

void BM_Clone300NodeLayout(benchmark::State& state) {
    register_platform_types();
    Engine engine;
    // The template node itself counts, so 299 descendants make the 300 nodes of the name.
    GameObject* tpl = engine.scene().create("Level-12", engine.scene().templates());
    build_tree(engine.scene(), tpl, 299);
    std::vector<GameObject*> clones;
    for (auto _ : state) {
        GameObject* c = engine.scene().instantiate(*tpl);
        benchmark::DoNotOptimize(c);
        // Destroying and flushing inside the pause keeps clones from piling up in the scene
        // without adding their removal to the clone time.
        state.PauseTiming();
        engine.scene().destroy(c);
        engine.scene().flush_destroys();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Clone300NodeLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wz

