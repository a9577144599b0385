// Animators: state machines driven by triggers, bools and floats, playing keyframe clips.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/reflect/type_registry.h"

namespace wz {

class Engine;

// Plays a controller (docs/animators.md) on its object and the children its tracks name.
// Layout fields: `controller` (a file under content/anim/, or the JSON itself when it starts
// with '{'), `speed`, `keep_state_on_disable`. The controller is read once, on first use.
class Animator : public ComponentOf<Animator> {
public:
    std::string controller;
    // Multiplies every state's speed; 0 holds the current pose and time.
    float speed = 1;
    // Off (the usual engines' default): disabling forgets the state and parameters, so the
    // next enable starts again from the default state.
    bool keep_state_on_disable = false;

    Animator();
    // A copy plays from the beginning: only the configuration is copied.
    Animator(const Animator& other);
    ~Animator() override;

    // Uses this controller instead of the `controller` field; parameters and state start over.
    void set_controller(std::shared_ptr<const AnimatorController> controller);
    // Null until bound, or when the controller failed to load.
    const AnimatorController* controller_data();

    // A trigger stays set until a transition consumes it or it is reset.
    void set_trigger(const std::string& name);
    void reset_trigger(const std::string& name);
    void set_bool(const std::string& name, bool value);
    bool get_bool(const std::string& name);
    void set_float(const std::string& name, float value);
    float get_float(const std::string& name);
    // Jumps to a state at its start, whatever the transitions say.
    void play(const std::string& state);

    // "" before the first frame or without a controller.
    std::string current_state();
    // Seconds into the current state's clip, before wrapping loops.
    double state_time();

    // One frame of the state machine; the AnimatorSystem calls it for enabled animators.
    void advance(float dt);

protected:
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    struct Runtime;

    Runtime& runtime();
    bool bind();
    void reset_runtime();
    int param_index(std::string_view name, AnimParamType type, const char* what);
    void enter(int state);
    bool conditions_hold(const AnimTransition& t) const;
    int next_transition(double t0, double t1, bool first_hop, double* at) const;
    void take(int transition);
    bool fire_events(double from, double to, bool include_end);
    bool call_event(const AnimEvent& event);
    void apply_pose();
    GameObject* target_of(int clip, size_t track);
    bool still_running(uint64_t serial) const;

    std::shared_ptr<const AnimatorController> assigned_;
    std::unique_ptr<Runtime> runtime_;
};

// Every enabled animator, advanced once a frame after the tweens. Controllers named by file are
// read from the content folder once and shared by every animator (and clone) that names them.
class AnimatorSystem {
public:
    explicit AnimatorSystem(Engine& engine);
    ~AnimatorSystem();

    // Frame phase: advances every enabled animator, in the order they were enabled.
    void advance(float dt);

    void add(Animator& animator);
    void remove(Animator& animator);
    size_t size() const { return animators_.size(); }

    // `name` is a path under content/anim/ (".json" optional), read through the engine's
    // resources. Failures are logged once and answer nullptr from then on.
    std::shared_ptr<const AnimatorController> load_controller(const std::string& name);

private:
    Engine& engine_;
    std::vector<Ref<Animator>> animators_;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache_;
};

}  // namespace wz
