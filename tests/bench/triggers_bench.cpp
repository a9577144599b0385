// What the trigger pass costs with 200 colliders, a few of them turning and in contact.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/triggers.h"
#include "platform/scene/scene.h"

namespace wz {
namespace {

// Lays out a grid of colliders, turns the first few into long trigger bars, then rotates those
// bars and runs the trigger step by itself, without a full engine step. The contact count is
// summed along the way and reported as an average, which shows how much overlap the timing stands
// for.
constexpr int kColliders = 200;
constexpr int kColumns = 20;
constexpr float kSpacing = 36;
constexpr float kCell = 30;
constexpr int kTurning = 10;  // aiming lines sweeping across the grid

void BM_TriggerStep(benchmark::State& state) {
    register_physics_types(TypeRegistry::instance());
    Engine engine;
    Scene& scene = engine.scene();
    std::vector<GameObject*> lines;
    for (int i = 0; i < kColliders; ++i) {
        GameObject* g = scene.create("Cell");
        g->rect().set_anchors({0, 0}, {0, 0});
        // Twenty columns give ten rows. Index 0 lands at (20, 200) and index 199, column 19 of row
        // 9, at (704, 524). A spacing of 36 leaves 6 units between 30-unit cells, so unrotated
        // neighbours do not touch.
        g->rect().set_anchored_position(
            {20 + (i % kColumns) * kSpacing, 200 + (i / kColumns) * kSpacing});
        g->rect().set_size_delta({kCell, kCell});
        auto* c = g->add_component<Collider2D>();
        if (i < kTurning) {
            c->is_trigger = true;
            // The pivot at the middle of the left edge makes the bar swing around one end,
            // reaching 400 units across the grid.
            g->rect().set_pivot({0, 0.5f});
            g->rect().set_size_delta({400, 8});
            lines.push_back(g);
        }
    }
    float angle = 0;
    double contacts = 0;
    for (auto _ : state) {
        // One degree per iteration changes the overlaps from step to step; a full turn takes 360
        // iterations.
        angle += 1;
        for (GameObject* line : lines) line->rect().set_local_euler_z(angle);
        engine.triggers().step();
        contacts += double(engine.triggers().contact_count());
    }
    state.counters["contacts_per_step"] = contacts / double(state.iterations());
}

BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wz
