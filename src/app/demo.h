// --demo: every level's solution played in order, a screenshot of each and one contact sheet.
#pragma once

#include <ostream>
#include <string>

#include "platform/play/play_front_end.h"
#include "platform/play/play_host.h"
#include "platform/play/play_runner.h"

namespace wz::game {

// Plays tests/plays/level-NNN.play (the solutions, found next to the content folder) one by
// one on fresh data folders, writing DIR/level-NNN.png after each and DIR/contact-sheet.png.
// Returns the process exit code: 0 when every solution passed.
int run_demo(const std::string& dir, PlayHost& host, PlayFrontEnd& front_end,
             const PlayOptions& options, std::ostream& out);

}  // namespace wz::game
