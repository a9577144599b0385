// Running play scripts: set-up, boots and restarts, and input as a player's fingers would give
// it, each failure naming its line; the checks are in play_expects.cpp.
#include "platform/play/play_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "platform/base/log.h"
#include "platform/base/process_memory.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "platform/play/play_front_end.h"
#include "platform/play/play_targets.h"
#include "platform/scene/game_object.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

// The length of a drag or move that gives no seconds of its own.
constexpr float kDefaultDragSeconds = 0.5f;
constexpr float kDefaultSwipePixels = 300.f;
constexpr float kSwipeSeconds = 0.25f;
constexpr float kPinchSeconds = 0.5f;
// How far each pinching finger starts from the centre: a quarter of the target's shorter side,
// kept to what two fingertips on a phone can do.
constexpr float kPinchStartShare = 0.25f;
// These limits are pixels from the centre to one finger, so the fingers start 40 to 300 pixels
// apart.
constexpr float kPinchMinHalfGap = 20.f;
constexpr float kPinchMaxHalfGap = 150.f;
constexpr float kDefaultShakeSeconds = 1.f;
// Shake sends this along x with its sign flipped each frame.
constexpr float kShakeG = 6.f;
// The phone keyboard's Done key, which ends an edit.
constexpr const char* kDoneKey = "Return";
// A boot or a level choice that has not settled after this much game time never will.
constexpr float kSettleLimitSeconds = 60.f;
// mkdtemp needs the six X's at the end and replaces them with a unique ending.
constexpr const char* kTempFolderPattern = "wizzle-play-XXXXXX";

// Rounds to the nearest frame, so a very short time gives 0. Callers that need the finger or the
// tilt to last wrap this in max(1, ...); a wait takes the 0 as it is.
int frames_for(float seconds) {
    return int(std::lround(seconds / kPlayFrame));
}

// Adds quotes without escaping, which is enough for messages.
std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Statements that only change setup_: they run no frame and do not start the game, so they can
// stand before `start` or between two boots.
bool is_setup(PlayOp op) {
    switch (op) {
        case PlayOp::Lang:
        case PlayOp::Device:
        case PlayOp::Screen:
        case PlayOp::Now:
        case PlayOp::Seed:
        case PlayOp::Pref:
        case PlayOp::Ads:
            return true;
        default:
            return false;
    }
}

// Statements check() refuses when the host has no game. Preference, text and visibility expects
// are not among them, since they can be asked of any host.
bool needs_game(PlayOp op) {
    switch (op) {
        case PlayOp::Level:
        case PlayOp::ExpectPass:
        case PlayOp::ExpectNoPass:
        case PlayOp::ExpectState:
        case PlayOp::ExpectMode:
        case PlayOp::ExpectKeys:
            return true;
        default:
            return false;
    }
}

// UTF-8 characters one by one, as a keyboard sends them.
std::vector<std::string> characters(const std::string& text) {
    // The top bits of the first byte give the length: 0xC3 shifted right by 5 is 6, so it starts a
    // two-byte character. A byte that fits no pattern counts as one, so the loop moves on with any
    // input.
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t len = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 1;
        // A character cut off at the end of the text yields the bytes that are left instead of
        // reaching past them.
        len = std::min(len, text.size() - i);
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

// Returns an empty string on failure, which run() reports.
std::string make_temp_folder() {
    std::string pattern = (fs::temp_directory_path() / kTempFolderPattern).string();
    // mkdtemp writes the finished name into the string's own buffer, so `pattern` then holds the
    // folder that was made.
    if (!mkdtemp(pattern.data())) return "";
    return pattern;
}

}  // namespace

PlayRunner::PlayRunner(PlayHost& host, PlayFrontEnd& front_end, PlayOptions options,
                       std::ostream& out)
    : host_(host), front_end_(front_end), options_(std::move(options)), out_(out) {}

// Goes through the whole script before anything boots and collects every problem, so a bad level
// in the last line shows at once and not after minutes of play.
std::vector<std::string> PlayRunner::check(const PlayScript& script) const {
    std::vector<std::string> problems;
    for (const PlayStatement& s : script.statements) {
        const std::string where = script.file + ":" + std::to_string(s.line) + ": ";
        if (needs_game(s.op) && !host_.has_game()) {
            problems.push_back(where + quoted(std::string(play_op_name(s.op))) +
                               " needs the game, and " + host_.name() + " has none");
        } else if (s.op == PlayOp::Level) {
            std::string why = host_.check_level(s.word, s.number);
            if (!why.empty()) problems.push_back(where + s.source + ": " + why);
        }
    }
    return problems;
}

// All parse errors are printed, and a script with any of them is not run at all, not even up to
// the first bad line.
bool PlayRunner::run_file(const std::string& path) {
    PlayParseResult parsed = parse_play_file(path);
    for (const auto& e : parsed.errors) out_ << e << "\n";
    if (!parsed.ok()) return false;
    return run(parsed.script);
}

bool PlayRunner::run(const PlayScript& script) {
    const std::vector<std::string> problems = check(script);
    for (const auto& p : problems) out_ << p << "\n";
    if (!problems.empty()) return false;

    std::string data_dir = options_.data_dir;
    // Without a data folder of its own the run gets a fresh one, removed at the end; a folder
    // given in the options is kept with whatever the game saved in it.
    const bool temporary = data_dir.empty();
    if (temporary) {
        data_dir = make_temp_folder();
        if (data_dir.empty()) {
            out_ << script.file << ": cannot make a data folder in " << fs::temp_directory_path()
                 << "\n";
            return false;
        }
    }
    // Drops a recorder left from an earlier run before the options decide whether this one
    // records.
    recorder_.reset();
    if (!options_.record.empty()) {
        recorder_ = std::make_unique<PlayRecorder>();
        std::string error;
        if (!recorder_->open(options_.record, error)) {
            out_ << script.file << ": " << error << "\n";
            return false;
        }
    }
    const bool ok = run_statements(script, data_dir);
    // Has to come before shut_down(), because finish() reads the game state and preferences from
    // the live engine. It runs after a failed statement too, so the recording then ends at the
    // failure.
    if (recorder_ && engine_) recorder_->finish(*engine_, host_);
    shut_down();
    Log::open_file("");  // the log file may live in the folder that goes now
    if (temporary) {
        // With an error code, a folder that cannot be removed neither throws nor changes the
        // result of the play.
        std::error_code ec;
        fs::remove_all(data_dir, ec);
    }
    return ok;
}

// Everything one script may have changed is reset first: the set-up goes back to the defaults, no
// finger is down and the phone is held upright.
bool PlayRunner::run_statements(const PlayScript& script, const std::string& data_dir) {
    data_dir_ = data_dir;
    setup_ = options_.defaults;
    fingers_.clear();
    held_tilt_ = kUprightAcceleration;
    Log::clear_recent();
    const auto& all = script.statements;
    for (size_t i = 0; i < all.size(); ++i) {
        // Looks one line ahead: when the next line starts with "and", last_frame() leaves this
        // statement's closing frame to it.
        join_next_ = i + 1 < all.size() && all[i + 1].joined;
        const bool ok = step_statement(script, all[i]);
        join_next_ = false;  // a line that ran no frame left nothing to join: the next has its own
        // The first failure ends the script, since later lines count on the state this one should
        // have reached.
        if (!ok) return false;
    }
    if (!options_.screenshot_after.empty()) {
        const std::string where = script.file + ": --screenshot";
        // A script of set-up lines alone has not started the game yet, so it is booted for the
        // picture.
        if (!engine_ && !boot(where)) return false;
        return screenshot(where, options_.screenshot_after);
    }
    return true;
}

// Only warns: the finger still lands at the point, as a player's would.
void PlayRunner::warn_if_covered(const std::string& where, GameObject& target, Vec2 point) const {
    GameObject* hit = engine_->input().raycast(point);
    if (!hit) return;
    // Walks up the parents from `inner`, itself included, so an object counts as within itself.
    auto within = [](const GameObject* inner, const GameObject* outer) {
        for (const GameObject* g = inner; g; g = g->parent())
            if (g == outer) return true;
        return false;
    };
    // Both directions are fine: a label inside the button that was aimed at, or a panel that holds
    // the target. Only an object from another branch of the scene counts as covering it.
    if (within(hit, &target) || within(&target, hit)) return;
    Log::warning(where + ": the finger lands on " + hit->path() + ", which covers it");
}

bool PlayRunner::screenshot(const std::string& where, const std::string& path) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    // `ec` keeps this from throwing and is not read; whether the statement fails rests on the
    // front end's screenshot call.
    if (!parent.empty()) fs::create_directories(parent, ec);
    std::string error;
    if (!front_end_.screenshot(path, error)) return fail(where, error);
    return true;
}

// The order matters: the engine is opened with the set-up, the recorder writes that state down
// before the host changes it, and then the host boots the game and settle() runs it until it is
// ready.
bool PlayRunner::boot(const std::string& where, bool restart) {
    std::string error;
    engine_ = front_end_.open(setup_, data_dir_, error);
    if (!engine_) return fail(where, "cannot start: " + error);
    if (recorder_) recorder_->begin(*engine_, setup_, restart);
    setup_.prefs.clear();  // they are in the store now; a restart must not undo later saves
    // A new engine knows of no fingers, so one held before a restart must be pressed again.
    fingers_.clear();
    if (!host_.boot(*engine_, setup_, error))
        return fail(where, host_.name() + " did not boot: " + error);
    // The tilt outlives a restart, as a player keeps holding the phone the same way, but the new
    // engine has to be told.
    queue_tilt(held_tilt_);
    return settle(where);
}

bool PlayRunner::settle(const std::string& where) {
    // At least one frame, so that the components just made have started.
    const int limit = frames_for(kSettleLimitSeconds);
    // The frame runs before the question, so a host that reports settled straight away has still
    // had one.
    for (int i = 0; i < limit; ++i) {
        frame();
        if (host_.settled(*engine_)) {
            // Recording of input starts here, at the point where the next statement would begin.
            if (recorder_) recorder_->sync();
            return true;
        }
    }
    return fail(where, host_.name() + " was still busy after " +
                           std::to_string(int(kSettleLimitSeconds)) + " s of game time");
}

// Does nothing without an engine, so `restart` also works as the first boot. The host shuts down
// while the engine is still there, and the front end closes after it.
void PlayRunner::shut_down() {
    if (!engine_) return;
    host_.shutdown(*engine_);
    front_end_.close();
    engine_ = nullptr;
    fingers_.clear();
}

// Each frame is the same fixed piece of game time, so a script plays alike on fast and slow
// machines.
void PlayRunner::frame() {
    front_end_.frame(kPlayFrame);
}

// Statements end with this instead of frame(). For "press" followed by "and press", the first
// queues its input and skips the frame, the second queues its own and runs it, so both reach the
// game together. The flag is cleared on use, so it saves one frame at most.
void PlayRunner::last_frame() {
    if (join_next_) {
        join_next_ = false;  // the next line's input goes into this frame
        return;
    }
    frame();
}

void PlayRunner::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

// Queues the touch but runs no frame; the caller decides how long the finger stays down.
bool PlayRunner::finger_down(const std::string& where, int finger, Vec2 at) {
    if (auto it = fingers_.find(finger); it != fingers_.end())
        return fail(where, "finger " + std::to_string(finger) + " is already down (since line " +
                               std::to_string(it->second.line) + "); release it or use another");
    engine_->input().queue(InputEvent::finger_down(finger, at));
    fingers_[finger] = Finger{at, 0};
    return true;
}

// Lifts the finger where it last was, and ignores one that is not down.
void PlayRunner::finger_up(int finger) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    engine_->input().queue(InputEvent::finger_up(finger, it->second.position));
    fingers_.erase(it);
}

// The finger must be down already, since its start is read from fingers_. Four steps from x 100 to
// x 200 go through 125, 150, 175 and 200; 0 seconds is one step straight to the end.
// `ends_statement` is for a move, whose last step may share its frame with an "and" line; a drag
// or swipe still has its release to come.
void PlayRunner::finger_glide(int finger, Vec2 to, float seconds, bool ends_statement) {
    const Vec2 from = fingers_[finger].position;
    const int steps = std::max(1, frames_for(seconds));
    for (int i = 1; i <= steps; ++i) {
        const Vec2 p = from + (to - from) * (float(i) / float(steps));
        engine_->input().queue(InputEvent::finger_move(finger, p));
        fingers_[finger].position = p;
        if (i == steps && ends_statement)
            last_frame();
        else
            frame();
    }
}

void PlayRunner::queue_tilt(Vec3 g) {
    engine_->input().queue(InputEvent::tilt(g));
}

// Returns false so that callers can report and give up in one statement.
bool PlayRunner::fail(const std::string& where, const std::string& message) {
    out_ << where << ": " << message << "\n";
    return false;
}

bool PlayRunner::expect_failed(const std::string& where, const std::string& expected,
                               const std::string& saw) {
    return fail(where, "expected " + expected + " but saw " + saw);
}

// Reports under the statement's own line when the target cannot be found; `out` is of use only
// after true.
bool PlayRunner::resolve_target(const std::string& at, const PlayTarget& target,
                                ResolvedTarget& out) {
    out = resolve_play_target(*engine_, host_, target);
    if (!out.ok()) return fail(at, out.error);
    return true;
}

// Set-up lines are stored, `start` and `restart` boot, and anything else makes sure a game is
// running first. Gestures then queue input and run the frames it needs, so the statement has been
// played when this returns, except for a closing frame shared with an "and" line.
bool PlayRunner::step_statement(const PlayScript& script, const PlayStatement& s) {
    const std::string line = script.file + ":" + std::to_string(s.line);
    // Messages other than failed expects quote the statement, so the line is easy to find.
    const std::string where = line;
    const std::string at = line + ": " + s.source;

    if (is_setup(s.op)) {
        switch (s.op) {
            case PlayOp::Lang:
                setup_.lang = s.word;
                break;
            case PlayOp::Device:
                setup_.device = s.word;
                break;
            case PlayOp::Screen:
                setup_.screen_width = s.number;
                setup_.screen_height = s.number2;
                break;
            case PlayOp::Now:
                setup_.now = s.word;
                break;
            case PlayOp::Seed:
                setup_.seed = s.seed;
                break;
            case PlayOp::Pref:
                // Collected in order and handed over at the next boot, which then empties the
                // list.
                setup_.prefs.emplace_back(s.word, s.pref);
                break;
            case PlayOp::Ads:
                setup_.ads = s.flag;
                break;
            default:
                break;
        }
        return true;  // takes effect at the next start or restart
    }

    if (s.op == PlayOp::Start) {
        if (engine_) return fail(at, "the game is already running; use restart to boot again");
        return boot(at);
    }
    if (s.op == PlayOp::Restart) {
        // The data folder stays the same, so the new boot finds what the game saved. Set-up lines
        // since the last boot take effect now.
        shut_down();
        return boot(at, true);
    }
    // Anything else plays on a running game; a script may leave the start implicit.
    if (!engine_ && !boot(at)) return false;

    auto resolve = [&](const PlayTarget& t, ResolvedTarget& out) {
        return resolve_target(at, t, out);
    };
    const int finger = s.has_finger ? s.finger : 0;

    switch (s.op) {
        case PlayOp::Level: {
            std::string error;
            // Before start_level(), so the recorder waits up to the present frame and then stops
            // taking input until settle() syncs it again.
            if (recorder_) recorder_->statement("level " + s.word + " " + std::to_string(s.number));
            if (!host_.start_level(*engine_, s.word, s.number, error)) return fail(at, error);
            if (!settle(at)) return false;
            // The demo's picture of a level is the level as the player first sees it.
            if (!options_.screenshot_on_level.empty() &&
                !screenshot(at, options_.screenshot_on_level))
                return false;
            return true;
        }
        case PlayOp::Tap: {
            ResolvedTarget t;
            if (!resolve(s.target, t)) return false;
            // A player cannot see what is hidden: the finger lands where it would be, and the
            // log says so, since a script tapping it has usually lost track of the screen.
            if (t.object && !t.object->active_in_hierarchy())
                Log::warning(at + ": it is hidden; tapping where it would be");
            else if (t.object)
                warn_if_covered(at, *t.object, t.point);
            if (!finger_down(at, finger, t.point)) return false;
            // The game needs a frame with the finger down before the lift. This makes a tap two
            // frames long, which is what the recorder counts for one.
            frame();
            finger_up(finger);
            last_frame();
            return true;
        }
        case PlayOp::Press: {
            ResolvedTarget t;
            if (!resolve(s.target, t) || !finger_down(at, finger, t.point)) return false;
            // Kept so that a second press of this finger can name the line that put it down.
            fingers_[finger].line = s.line;
            last_frame();
            return true;
        }
        case PlayOp::Release:
            if (!fingers_.count(finger))
                return fail(at, "finger " + std::to_string(finger) + " is not down");
            finger_up(finger);
            last_frame();
            return true;
        case PlayOp::Hold: {
            ResolvedTarget t;
            if (!resolve(s.target, t) || !finger_down(at, finger, t.point)) return false;
            // At least one frame, even for a hold that rounds to 0; the lift comes in the frame
            // after.
            frames(std::max(1, frames_for(s.amount)));
            finger_up(finger);
            last_frame();
            return true;
        }
        case PlayOp::Drag: {
            ResolvedTarget from, to;
            // Both ends are found before the finger goes down, so a target that moves during the
            // drag is not followed.
            if (!resolve(s.target, from) || !resolve(s.to, to)) return false;
            if (!finger_down(at, finger, from.point)) return false;
            // The touch gets a frame of its own before the first step of the glide.
            frame();
            finger_glide(finger, to.point, s.has_amount ? s.amount : kDefaultDragSeconds);
            finger_up(finger);
            last_frame();
            return true;
        }
        case PlayOp::Move: {
            if (!fingers_.count(finger))
                return fail(at, "finger " + std::to_string(finger) +
                                    " is not down; press it on something first");
            ResolvedTarget to;
            if (!resolve(s.to, to)) return false;
            // The finger stays down afterwards, so the last step can be the statement's closing
            // frame.
            finger_glide(finger, to.point, s.has_amount ? s.amount : kDefaultDragSeconds, true);
            return true;
        }
        case PlayOp::Swipe: {
            ResolvedTarget t;
            if (!resolve(s.target, t) || !finger_down(at, finger, t.point)) return false;
            const float px = s.has_amount ? s.amount : kDefaultSwipePixels;
            Vec2 dir;
            switch (s.direction) {
                case PlayDirection::Up:
                    dir = {0, 1};
                    break;  // y is up on the screen
                case PlayDirection::Down:
                    dir = {0, -1};
                    break;
                case PlayDirection::Left:
                    dir = {-1, 0};
                    break;
                case PlayDirection::Right:
                    dir = {1, 0};
                    break;
            }
            frame();
            // With the default length, a swipe up from (400, 300) ends at (400, 600). The end is
            // not limited to the screen.
            finger_glide(finger, t.point + dir * px, kSwipeSeconds);
            finger_up(finger);
            last_frame();
            return true;
        }
        case PlayOp::Pinch: {
            ResolvedTarget t;
            if (!resolve(s.target, t)) return false;
            // The two lowest fingers that are free, so a held finger keeps holding.
            int a = 0;
            while (fingers_.count(a)) ++a;
            // With finger 0 held, `a` is 1 and `b` is 2.
            int b = a + 1;
            while (fingers_.count(b)) ++b;
            // A target that is a bare point has no size to measure, so the fingers start as far
            // apart as allowed.
            float half = kPinchMaxHalfGap;
            if (t.object) {
                const Rect bounds = t.object->rect().world_bounds();
                // A 200 by 400 target gives 200 * 0.25 = 50. One of 80 by 60 gives 15, raised to
                // 20, and one of 800 by 1000 gives 200, cut to 150.
                half = std::clamp(std::min(bounds.w, bounds.h) * kPinchStartShare, kPinchMinHalfGap,
                                  kPinchMaxHalfGap);
            }
            const Vec2 side{half, 0};
            // The results can be ignored: both fingers were just chosen because they are free.
            finger_down(at, a, t.point - side);
            finger_down(at, b, t.point + side);
            frame();
            const int steps = std::max(1, frames_for(kPinchSeconds));
            for (int i = 1; i <= steps; ++i) {
                // The amount is the final gap as a share of the first. From a half gap of 50, an
                // amount of 2 passes 75 midway and ends at 100, while 0.5 ends at 25.
                const float gap = half * (1 + (s.amount - 1) * float(i) / float(steps));
                const Vec2 pa = t.point - Vec2{gap, 0}, pb = t.point + Vec2{gap, 0};
                engine_->input().queue(InputEvent::finger_move(a, pa));
                engine_->input().queue(InputEvent::finger_move(b, pb));
                fingers_[a].position = pa;
                fingers_[b].position = pb;
                frame();
            }
            // Both lifts are queued before the frame runs, so the fingers leave together.
            finger_up(a);
            finger_up(b);
            last_frame();
            return true;
        }
        case PlayOp::Tilt:
            // Remembered because a shake returns to it and a restart sends it again.
            held_tilt_ = s.vector;
            queue_tilt(held_tilt_);
            last_frame();
            return true;
        case PlayOp::Shake: {
            const int n = std::max(1, frames_for(s.has_amount ? s.amount : kDefaultShakeSeconds));
            for (int i = 0; i < n; ++i) {
                // The sign flips every frame, so x swings from 6 to -6 while y and z stay 0.
                queue_tilt(Vec3{i % 2 == 0 ? kShakeG : -kShakeG, 0, 0});
                frame();
            }
            // Without this the phone would stay at the last jolt instead of the way the script
            // holds it.
            queue_tilt(held_tilt_);
            last_frame();
            return true;
        }
        case PlayOp::Type: {
            // Without a target the whole text goes in as one event in one frame, which is how the
            // recorder writes typed text back.
            if (s.target.kind == PlayTarget::Kind::None) {
                engine_->input().queue(InputEvent::typed(s.word));
                last_frame();
                return true;
            }
            ResolvedTarget t;
            if (!resolve(s.target, t) || !finger_down(at, finger, t.point)) return false;
            // With a target, this first taps it, and the lift gets a frame of its own before any
            // character arrives. Then comes one character a frame, and the Done key closes the
            // edit.
            frame();
            finger_up(finger);
            frame();
            for (const std::string& ch : characters(s.word)) {
                engine_->input().queue(InputEvent::typed(ch));
                frame();
            }
            engine_->input().queue(InputEvent::key_down(kDoneKey));
            frame();
            engine_->input().queue(InputEvent::key_up(kDoneKey));
            last_frame();
            return true;
        }
        case PlayOp::Key:
            engine_->input().queue(InputEvent::key_down(s.word));
            // Down and up in separate frames, so `key` takes two, as the recorder counts it.
            frame();
            engine_->input().queue(InputEvent::key_up(s.word));
            last_frame();
            return true;
        case PlayOp::KeyDown:
        case PlayOp::KeyUp:
            engine_->input().queue(s.op == PlayOp::KeyDown ? InputEvent::key_down(s.word)
                                                           : InputEvent::key_up(s.word));
            last_frame();
            return true;
        case PlayOp::Focus:
            engine_->input().queue(InputEvent::focus(s.flag));
            last_frame();
            return true;
        case PlayOp::Wait:
            // Uses frame() and not last_frame(), so a wait keeps its full length and an "and" line
            // after it runs in a frame of its own.
            frames(frames_for(s.amount));
            return true;

        case PlayOp::ExpectPass:
        case PlayOp::ExpectNoPass:
        case PlayOp::ExpectState:
        case PlayOp::ExpectMode:
        case PlayOp::ExpectKeys:
        case PlayOp::ExpectPref:
        case PlayOp::ExpectVisible:
        case PlayOp::ExpectHidden:
        case PlayOp::ExpectText:
        case PlayOp::ExpectHaptic:
        case PlayOp::ExpectLog:
            // Passes both forms of the place: the bare line for an expect that does not hold, and
            // the one quoting the statement for other messages.
            return step_expect(s, where, at);
        case PlayOp::Screenshot:
            return screenshot(at, s.word);
        default:
            // An operation without a case above fails the script instead of passing unnoticed.
            return fail(at, "cannot run this statement");
    }
}

// Runs each file even after one has failed, and returns 0 when all passed, otherwise 1, to serve
// as an exit code.
int run_play_files(const std::vector<std::string>& files, PlayHost& host, PlayFrontEnd& front_end,
                   const PlayOptions& options, std::ostream& out) {
    int failed = 0;
    for (const std::string& file : files) {
        // A new runner for each file, so no finger, set-up or recorder carries over.
        PlayRunner runner(host, front_end, options, out);
        if (runner.run_file(file))
            out << file << ": passed\n";
        else
            ++failed;
        // A whole engine has gone: what is resident now is what the scripts so far left behind
        // (scripts/soak compares the end of its first and last rounds).
        give_back_freed_memory();
        if (const std::optional<size_t> kib = anonymous_resident_kib())
            Log::info("play: " + std::to_string(*kib) + " KiB anonymous resident after " + file);
    }
    // A single file has its own line already, so the total is left out.
    if (files.size() > 1)
        out << (files.size() - size_t(failed)) << " of " << files.size()
            << " play scripts passed\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace wz
