// Tweens of positions, rotation, scale, colour, opacity and fill, with sequences and eases.
#pragma once

namespace wz {

class Engine;

class TweenManager {
public:
    explicit TweenManager(Engine& engine) : engine_(engine) {}
    // Frame phase: advances every running tween by the scaled frame time.
    void advance(float dt) {}

private:
    Engine& engine_;
};

}  // namespace wz
