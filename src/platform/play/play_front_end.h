// What the play-script player needs from a front end: engines with their services, frames and
// pictures of them.
#pragma once

#include <string>

#include "platform/play/play_setup.h"

namespace wz {

class Engine;

class PlayFrontEnd {
public:
    virtual ~PlayFrontEnd() = default;

    // A new engine on `data_dir` whose services follow `setup`; any previous one is closed
    // first. Null, with a reason, when the engine cannot be set up.
    virtual Engine* open(const PlaySetup& setup, const std::string& data_dir,
                         std::string& error) = 0;
    virtual void close() = 0;
    virtual Engine* engine() = 0;

    // One frame of exactly `dt` seconds, then whatever the front end shows for it.
    virtual void frame(float dt) = 0;
    // Draws the scene as it stands and writes the logical screen as a PNG.
    virtual bool screenshot(const std::string& path, std::string& error) = 0;
};

}  // namespace wz
