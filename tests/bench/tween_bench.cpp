// What the tween phase costs in a busy level: 200 running tweens among 2,000 objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace wz {
namespace {

constexpr int kObjects = 2000;
constexpr int kTweens = 200;
constexpr int kFanOut = 20;  // children per group, so the tree has some depth
constexpr float kFrame = 1 / 60.f;

void BM_AdvanceTweens(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.scene();
    std::vector<GameObject*> objects;
    objects.reserve(kObjects);
    GameObject* group = nullptr;
    for (int i = 0; i < kObjects; ++i) {
        if (i % kFanOut == 0) group = scene.create("Group");
        objects.push_back(i % kFanOut == 0 ? group : scene.create("Item", group));
    }
    TweenManager& tweens = engine.tweens();
    // The mix a level has running: moves, turns, scales and a few shakes, all looping so the
    // count holds steady while we measure.
    for (int i = 0; i < kTweens; ++i) {
        GameObject* g = objects[size_t(i) * (kObjects / kTweens) + 1];
        Tween t = [&]() {
            switch (i % 5) {
                case 0:
                    return tweens.move_anchored(g, {float(i), 300}, 0.8f);
                case 1:
                    return tweens.move_world(g, {375, float(i)}, 0.5f);
                case 2:
                    return tweens.rotate(g, {0, 0, 3600}, 3, RotateMode::Beyond360);
                case 3:
                    return tweens.scale(g, 0.3f, 0.5f);
                default:
                    return tweens.shake_position(g, 0.5f, 20);
            }
        }();
        t.loops(kLoopForever, LoopType::Yoyo).ease(Ease::OutElastic);
    }
    tweens.advance(kFrame);
    for (auto _ : state) tweens.advance(kFrame);
    state.counters["tweens"] = double(tweens.active_count());
}
BENCHMARK(BM_AdvanceTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wz

