// The front end without a window: engines with their services, fixed frames and offscreen
// pictures, for play scripts, screenshots and tests.
#pragma once

#include <memory>
#include <string>

#include "platform/play/play_front_end.h"

namespace wz {

class SdlOffscreen;

class HeadlessFrontEnd : public SteppedFrontEnd {
public:
    // Picks SDL's offscreen video and dummy audio drivers unless the environment chose others.
    HeadlessFrontEnd();
    ~HeadlessFrontEnd() override;
    HeadlessFrontEnd(const HeadlessFrontEnd&) = delete;
    HeadlessFrontEnd& operator=(const HeadlessFrontEnd&) = delete;

    bool screenshot(const std::string& path, std::string& error) override;

private:
    // Made on the first screenshot and kept while the screen size stays, since opening fonts
    // and sprites is the slow part of drawing.
    std::unique_ptr<SdlOffscreen> offscreen_;
    int offscreen_width_ = 0, offscreen_height_ = 0;
};

// Sets SDL_VIDEODRIVER and SDL_AUDIODRIVER for running without a display, where unset.
void use_headless_sdl_drivers();

}  // namespace wz
