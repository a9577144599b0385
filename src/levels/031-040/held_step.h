// A level's delayed success step, kept back while the level is off screen.
#pragma once

#include <utility>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace wz::game {

// A success step that falls due after a delay may find the level off screen: the player went
// to the level list, the skins or the key store in between. Run then, it would raise the input
// mask and open the pass panel over whatever is showing (and over the next level picked
// there). So the step is held, and the level runs it again a frame after it is back on screen;
// a level that is replaced meanwhile never does, as its timers end with it.
class HeldStep {
public:
    // True when `level` is off screen, and the step is now held.
    bool hold_if_off_screen(const Component& level) {
        held_ = !level.game_object()->active_in_hierarchy();
        return held_;
    }
    // Whether a step was held, clearing it.
    bool take() { return std::exchange(held_, false); }

private:
    bool held_ = false;
};

}  // namespace wz::game
