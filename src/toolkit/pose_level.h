// Levels answered by how the phone is held: turned upside down, laid on its face, tilted.
#pragma once

#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/input/input.h"

namespace wz::game {

// Each frame until the level passes, the accelerometer's reading is put to the level's
// Holds(Vec3). The first reading that holds latches the level and calls its Correct: at once,
// or after the level's kCorrectDelay when it has one, as a delayed call that dies with the
// level. A level with a Caught() step runs it at the latch, so the scene can answer the pose
// while the delay runs. `Base` is the shape the level stands on otherwise: a plain level
// script, or a MarkedLevel for one with the shared marks.
template <class Level, class Base = ComponentOf<Level, LevelScript>>
class PoseLevel : public Base {
public:
    void start() override { this->StartContract(); }

    void update(float) override {
        if (this->isPassed) return;
        Level& level = static_cast<Level&>(*this);
        if (!level.Holds(this->engine()->input().acceleration())) return;
        this->isPassed = true;
        if constexpr (requires { level.Caught(); }) level.Caught();
        if constexpr (requires { Level::kCorrectDelay; })
            this->invoke("Correct", Level::kCorrectDelay);
        else
            level.Correct();
    }
};

}  // namespace wz::game
