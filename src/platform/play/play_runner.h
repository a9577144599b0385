// The play-script player: runs parsed statements against the real engine, one 1/60 s frame at a
// time, feeding input through the engine's own input queue.
#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/play/play_host.h"
#include "platform/play/play_recorder.h"
#include "platform/play/play_script.h"
#include "platform/play/play_setup.h"

namespace wz {

class Engine;
class PlayFrontEnd;
struct ResolvedTarget;

// Every frame of a play script is exactly this long, so runs are repeatable.
constexpr float kPlayFrame = 1.f / 60.f;

struct PlayOptions {
    // Empty: each script gets a fresh, empty folder that is removed afterwards. Otherwise the
    // folder is used as it is and kept.
    std::string data_dir;
    // Set-up from the command line; a script's own set-up statements override it.
    PlaySetup defaults;
    // Written after each script that ran to its end (--screenshot).
    std::string screenshot_after;
    // Written each time a `level` statement has put its level on screen (the demo's pictures).
    std::string screenshot_on_level;
    // Where the script's run is recorded as a play script of its own (--record); empty: not.
    std::string record;
};

class PlayRunner {
public:
    // Messages (failures, "needs the game" refusals) go to `out`, one per line.
    PlayRunner(PlayHost& host, PlayFrontEnd& front_end, PlayOptions options, std::ostream& out);

    // Parses and runs one file; true when every statement ran and every expect held.
    bool run_file(const std::string& path);
    bool run(const PlayScript& script);

    // Statements this host cannot run ("FILE:LINE: ..."), found before anything runs.
    std::vector<std::string> check(const PlayScript& script) const;

private:
    struct Finger {
        Vec2 position;
        int line = 0;  // where it went down, for messages
    };

    bool run_statements(const PlayScript& script, const std::string& data_dir);
    // Runs one statement; false after reporting a failure.
    bool step_statement(const PlayScript& script, const PlayStatement& s);
    // The checks (play_expects.cpp): `where` names the line, `at` quotes the statement too.
    bool step_expect(const PlayStatement& s, const std::string& where, const std::string& at);
    // Resolves `target` on the live scene; false after reporting why nothing was found (or,
    // for resolve_object, that a screen point was given where an object belongs).
    bool resolve_target(const std::string& at, const PlayTarget& target, ResolvedTarget& out);
    bool resolve_object(const std::string& at, const PlayTarget& target, ResolvedTarget& out);
    bool boot(const std::string& where, bool restart = false);
    bool settle(const std::string& where);
    void shut_down();
    // Relative paths are relative to the current folder; missing folders are made.
    bool screenshot(const std::string& where, const std::string& path);
    // Logs when what takes a finger at `point` is something other than `target` (or an object
    // above or below it), such as a panel's shade over the button a script meant.
    void warn_if_covered(const std::string& where, GameObject& target, Vec2 point) const;
    void frames(int count);
    void frame();
    // A statement's last frame, unless the next line is joined to it ("and …"): then that
    // line's input goes into this frame and runs it.
    void last_frame();

    // Input, through the engine's queue; each call is one frame unless it says otherwise.
    bool finger_down(const std::string& where, int finger, Vec2 at);
    void finger_up(int finger);
    // Moves a finger that is down to `to` in per-frame steps over `seconds` (at least a frame).
    void finger_glide(int finger, Vec2 to, float seconds, bool ends_statement = false);
    void queue_tilt(Vec3 g);

    bool fail(const std::string& where, const std::string& message);
    // "expected X but saw Y"
    bool expect_failed(const std::string& where, const std::string& expected,
                       const std::string& saw);

    PlayHost& host_;
    PlayFrontEnd& front_end_;
    PlayOptions options_;
    std::ostream& out_;

    // State of the script running now.
    Engine* engine_ = nullptr;
    PlaySetup setup_;
    std::string data_dir_;
    std::map<int, Finger> fingers_;
    Vec3 held_tilt_;
    std::unique_ptr<PlayRecorder> recorder_;
    bool join_next_ = false;
};

// Runs each file in turn and says how it went; the exit code the command returns (0 when
// every script ran and every expect held, 1 otherwise).
int run_play_files(const std::vector<std::string>& files, PlayHost& host, PlayFrontEnd& front_end,
                   const PlayOptions& options, std::ostream& out);

}  // namespace wz
