// The engine: owns the scene and its systems and advances them one frame at a time.
#pragma once

#include <memory>

#include "platform/base/math.h"
#include "platform/time/clock.h"
#include "platform/time/invoker.h"
#include "platform/time/timer_service.h"

namespace wz {

class Scene;
class TweenManager;
class Input;
class AnimatorSystem;
class TriggerWorld;
class SceneLoader;
struct Services;

struct EngineConfig {
    Vec2 screen_size{750, 1334};
};

// Frame order of step(dt), which everything in the game may rely on:
//   1. input events queued since the last frame are applied (fingers, keys, tilt, focus)
//   2. pointer and gesture dispatch (down, up, click, enter, exit, drags, swipes, pinches)
//   3. start of components that became active since the last frame
//   4. update, then late update, of every active component in tree order
//   5. due delayed invocations and timer callbacks (in due order), then background scene loads
//      that may activate (built, with their callbacks)
//   6. tweens
//   7. animators
//   8. trigger contacts (enter, stay, exit)
//   9. end-of-frame destroys
// Drawing happens after step, outside the engine's game time.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Scene& scene() { return *scene_; }
    Clock& clock() { return clock_; }
    TimerService& timers() { return timers_; }
    Invoker& invoker() { return invoker_; }
    TweenManager& tweens() { return *tweens_; }
    Input& input() { return *input_; }
    AnimatorSystem& animators() { return *animators_; }
    TriggerWorld& triggers() { return *triggers_; }
    SceneLoader& scene_loader() { return *scene_loader_; }

    // Services are set up by the front end (window or headless) before the game boots.
    Services& services() { return *services_; }

    void step(float dt);

private:
    EngineConfig config_;
    Clock clock_;
    TimerService timers_{clock_};
    Invoker invoker_{timers_};
    std::unique_ptr<Services> services_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AnimatorSystem> animators_;
    std::unique_ptr<TriggerWorld> triggers_;
    std::unique_ptr<SceneLoader> scene_loader_;  // its worker is joined as the engine goes
    std::unique_ptr<Scene> scene_;  // last: its teardown may still use the systems above
};

}  // namespace wz
