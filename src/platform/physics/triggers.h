// 2D trigger contacts between colliders on UI elements: enter, stay and exit, with tags.
#pragma once

namespace wz {

class Engine;

class TriggerWorld {
public:
    explicit TriggerWorld(Engine& engine) : engine_(engine) {}
    // Frame phase: finds overlapping colliders and delivers contact events.
    void step() {}

private:
    Engine& engine_;
};

}  // namespace wz
