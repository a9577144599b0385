// Writes what reaches the game as a play script that --play replays to the same state.
#pragma once

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/play/play_setup.h"
#include "platform/services/prefs_store.h"

namespace wz {

class Engine;
class PlayHost;

// Time is counted in frames of game time, never wall time: each frame's input is written with
// the frames that passed since the one before, so a slow machine's long frames change nothing.
// Every statement it writes takes one replayed frame (a tap or a key, two); events that came in
// the same frame are written as "and …" lines, which the player runs in that same frame.
//
// The file is written as the session goes, so a crash still leaves what led up to it.
class PlayRecorder : public InputObserver {
public:
    PlayRecorder() = default;
    ~PlayRecorder() override;
    PlayRecorder(const PlayRecorder&) = delete;
    PlayRecorder& operator=(const PlayRecorder&) = delete;

    // False, with the reason, when the file cannot be written.
    bool open(const std::string& path, std::string& error);
    bool is_open() const { return out_.is_open(); }

    // The device the engine was set up as (its services prepared, nothing booted yet), written
    // as set-up lines and then `start`, or `restart` for a later boot. Input is left out until
    // sync(): a boot's loading frames depend on the machine.
    void begin(Engine& engine, const PlaySetup& setup, bool restart);
    // The game has settled (start-up handed over, a chosen level is on screen): from here on
    // the frames count, as a play's next statement would start.
    void sync();
    bool synced() const { return synced_; }
    // A statement the recording cannot see through input, such as `level classic 12`, at this
    // frame; the caller syncs again once the game has settled after it.
    void statement(const std::string& text);
    // A `screenshot` line at this moment, named after the recording.
    void mark();
    // The wait to the last frame, the state reached as expect lines, and the file is closed.
    void finish(Engine& engine, PlayHost& host);

    void on_frame_input(const std::vector<InputEvent>& events) override;

private:
    struct PendingPress {
        int finger = 0;
        Vec2 at;
        long frame = 0;
    };

    void event(const InputEvent& e);
    // Writes `line`, which replays on `frames` frames starting with the one its event came in.
    void write_at(long frame, const std::string& line, int frames = 1);
    void flush_press();
    void flush_key();
    void write_wait_to(long frame);

    std::ofstream out_;
    std::string path_;
    Engine* engine_ = nullptr;
    bool synced_ = false;
    long frame_ = 0;         // frames the engine has run since this boot
    long replay_frame_ = 0;  // the frame the replay's next statement will take
    int marks_ = 0;
    bool joinable_ = false;  // the line before is input whose last frame "and" can share
    std::map<int, Vec2> down_;  // fingers down, where they are
    std::optional<PendingPress> press_;  // may still become a tap
    std::optional<std::pair<std::string, long>> key_;  // a key down that may still become `key`
    std::vector<PrefsEntry> prefs_at_start_;
};

}  // namespace wz
