// Animators: named triggers and bools driving clips defined in layouts.
#pragma once

namespace wz {

class Engine;

class AnimatorSystem {
public:
    explicit AnimatorSystem(Engine& engine) : engine_(engine) {}
    // Frame phase: advances every enabled animator.
    void advance(float dt) {}

private:
    Engine& engine_;
};

}  // namespace wz
