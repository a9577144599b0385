// The frame step: every system in the fixed order documented in engine.h.
#include "platform/engine.h"

#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/physics/triggers.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/services/services.h"

namespace wz {

Engine::Engine(EngineConfig config)
    : config_(config),
      services_(std::make_unique<Services>()),
      tweens_(std::make_unique<TweenManager>(*this)),
      input_(std::make_unique<Input>(*this)),
      animators_(std::make_unique<AnimatorSystem>(*this)),
      triggers_(std::make_unique<TriggerWorld>(*this)),
      scene_loader_(std::make_unique<SceneLoader>(*this)),
      scene_(std::make_unique<Scene>(this, config.screen_size)) {
    services_->ads->attach(*this);
}

Engine::~Engine() {
    // Components say goodbye while every system still exists.
    scene_.reset();
}

void Engine::step(float dt) {
    clock_.advance(dt);
    // The device's wall clock runs with the frames, so play scripts see a repeatable "now".
    services_->clock.advance(dt);
    float scaled = clock_.delta_time();
    input_->apply_queued();
    input_->dispatch();
    scene_->run_starts();
    scene_->run_updates(scaled);
    scene_->run_late_updates(scaled);
    timers_.run_due();
    scene_loader_->poll();
    tweens_->advance(scaled);
    animators_->advance(scaled);
    triggers_->step();
    scene_->flush_destroys();
    input_->end_frame();
    // A frame that logs nothing more still sends the frames before it on to the file.
    Log::flush_stale();
}

}  // namespace wz
