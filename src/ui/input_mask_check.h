// The input mask's invariant: a right answer raises it over the play, and only a panel or the
// pass under way may keep it there; a mask left up over nothing leaves the game deaf to taps.
#pragma once

#include <string>

namespace wz::game {

// What is wrong with the mask as the game stands: "" when it is down, or when a panel or
// transition is on screen (a pop-up, the pass panel, the level's pass on its way).
std::string input_mask_fault();

}  // namespace wz::game
