// What the play-script player needs from a front end: engines with their services, frames and
// pictures of them.
#pragma once

#include <memory>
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

// What every front end's open() starts with: an engine on the logical screen `setup` names,
// its services prepared for `setup` on `data_dir` (see prepare_services). Null, with a reason,
// when the data folder cannot be used.
std::unique_ptr<Engine> new_play_engine(const PlaySetup& setup, const std::string& data_dir,
                                        std::string& error);

// A front end whose frames only step the engine, showing nothing: the headless player's and the
// page's, which differ only in how they take a picture.
class SteppedFrontEnd : public PlayFrontEnd {
public:
    SteppedFrontEnd();
    ~SteppedFrontEnd() override;
    SteppedFrontEnd(const SteppedFrontEnd&) = delete;
    SteppedFrontEnd& operator=(const SteppedFrontEnd&) = delete;

    Engine* open(const PlaySetup& setup, const std::string& data_dir, std::string& error) override;
    void close() override;
    Engine* engine() override { return engine_.get(); }
    void frame(float dt) override;

    // Frames stepped since construction, for summaries.
    long frames() const { return frames_; }

private:
    std::unique_ptr<Engine> engine_;
    long frames_ = 0;
};

}  // namespace wz
