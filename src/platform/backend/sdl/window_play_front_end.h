// Play scripts and demos shown in a window: the headless player's contract, drawn as it plays.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/sdl/window_front_end.h"
#include "platform/play/play_front_end.h"

namespace wz {

// Each frame steps the engine by exactly the runner's dt, then shows it at the window's frame
// rate. The player's mouse and keys are not passed on, so a script plays the same as headless.
// One window serves every script of a run; it is opened again only when the screen size
// changes. Once the player closes it, frames still step (the run ends as it would headless)
// but nothing is shown or waited for, and screenshots are drawn offscreen; closed() lets the
// caller stop early instead.
class SdlOffscreen;

class WindowPlayFrontEnd : public PlayFrontEnd {
public:
    explicit WindowPlayFrontEnd(WindowOptions options = {});
    ~WindowPlayFrontEnd() override;
    WindowPlayFrontEnd(const WindowPlayFrontEnd&) = delete;
    WindowPlayFrontEnd& operator=(const WindowPlayFrontEnd&) = delete;

    Engine* open(const PlaySetup& setup, const std::string& data_dir, std::string& error) override;
    void close() override;
    Engine* engine() override { return engine_.get(); }
    void frame(float dt) override;
    bool screenshot(const std::string& path, std::string& error) override;

    bool closed() const { return closed_; }

private:
    WindowOptions options_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<SdlOffscreen> offscreen_;  // only once the window is gone
    Vec2 window_screen_, offscreen_screen_;
    bool closed_ = false;
};

}  // namespace wz
