// Input: fingers, keys, the accelerometer and app focus, and their dispatch to the scene.
#pragma once

namespace wz {

class Engine;

class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}
    // Frame phases, in the order the engine runs them.
    void apply_queued() {}
    void dispatch() {}
    void end_frame() {}

private:
    Engine& engine_;
};

}  // namespace wz
