// The recorder: input frame by frame into play-script lines, and the state reached into expects.
#include "platform/play/play_recorder.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/engine.h"
#include "platform/play/play_host.h"
#include "platform/play/play_runner.h"
#include "platform/services/services.h"

namespace wz {
namespace {

// The shortest text that reads back as the same float, so a replayed finger lands exactly.
std::string number(float v) {
    if (v == 0) v = 0;  // no "-0"
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the range up to `end`.
    auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return ec == std::errc() ? std::string(text, end) : "0";
}

std::string point(Vec2 p) { return number(p.x) + "," + number(p.y); }

// Finger 0 gets no suffix because the runner takes a statement without a finger as finger 0.
std::string finger_suffix(int finger) {
    return finger == 0 ? "" : " finger " + std::to_string(finger);
}

// Escapes quotes and backslashes, so a"b comes out as "a\"b" and the inner quote does not end the
// text early.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The quotes keep the two kinds apart: the text 5 is written as "5", the number 5 as a bare 5.
std::string pref_value(const PrefsEntry& e) {
    return e.is_text ? quoted(e.text) : std::to_string(e.number);
}

// Seconds that read back as exactly `frames` frames, without a tail of digits.
std::string seconds_for(long frames) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", double(frames) * double(kPlayFrame));
    // The trailing zeros go first and then a bare point: "1.5000" becomes "1.5" and "2.0000"
    // becomes "2". The point stops the loop, so "10.0000" keeps the zero of its 10.
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string local_time_text(const LocalTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

}  // namespace

// Detaches this observer from the input before it goes away. After finish() engine_ is null and
// the engine is not touched again.
PlayRecorder::~PlayRecorder() {
    if (engine_) engine_->input().set_observer(nullptr);
}

// Empties an existing file. The path is kept because mark() names its screenshots after it.
bool PlayRecorder::open(const std::string& path, std::string& error) {
    out_.open(path, std::ios::trunc);
    if (!out_) {
        error = "cannot write the recording to " + path;
        return false;
    }
    path_ = path;
    out_ << "# Recorded by wizzle --record: replay with wizzle --headless --play " << path << "\n";
    return true;
}

// Starts the count for a new boot. With synced_ false, on_frame_input() counts frames but writes
// nothing; replay_frame_ and joinable_ are left alone here because sync() sets both.
void PlayRecorder::begin(Engine& engine, const PlaySetup& setup, bool restart) {
    if (engine_) engine_->input().set_observer(nullptr);
    engine_ = &engine;
    engine.input().set_observer(this);
    synced_ = false;
    frame_ = 0;
    down_.clear();
    press_.reset();
    key_.reset();
    if (!out_) return;
    const Services& services = engine.services();
    out_ << "lang " << (setup.lang ? *setup.lang : services.device.system_language) << "\n";
    // An unset device or ads choice gets no line, so the replay falls back to its own defaults for
    // it.
    if (setup.device) out_ << "device " << quoted(*setup.device) << "\n";
    out_ << "screen " << setup.screen_width << "x" << setup.screen_height << "\n";
    // Without a set clock the machine's own time is written, so every replay sees one day.
    out_ << "now " << (setup.now ? *setup.now : local_time_text(services.clock.now())) << "\n";
    out_ << "seed " << setup.seed << "\n";
    if (setup.ads) out_ << "ads " << (*setup.ads ? "on" : "off") << "\n";
    // Taken again at each boot, so finish() compares the store with what the latest boot found in
    // it.
    prefs_at_start_ = services.prefs->entries();
    // A restart keeps the store, which the replay has already filled.
    if (!restart)
        for (const PrefsEntry& e : prefs_at_start_)
            out_ << "pref " << e.key << " " << pref_value(e) << "\n";
    out_ << (restart ? "restart" : "start") << "\n";
    out_.flush();
}

// Lines the replay up with the engine. on_frame_input() raises frame_ before it looks at events,
// so input in the very next frame carries frame_ + 1 and needs no wait in front of it.
void PlayRecorder::sync() {
    flush_press();
    flush_key();
    synced_ = true;
    joinable_ = false;
    replay_frame_ = frame_ + 1;
}

// Pending input goes out first, since it came before the statement. Clearing synced_ then keeps
// the frames the statement takes to settle out of the script until the caller syncs again.
void PlayRecorder::statement(const std::string& text) {
    flush_press();
    flush_key();
    write_wait_to(frame_ + 1);
    out_ << text << "\n";
    out_.flush();
    synced_ = false;
}

// Ignored before sync(), when there is no replay position to wait from. The count runs on through
// restarts, so pictures keep distinct names: the third mark of run.play is run-3.png.
void PlayRecorder::mark() {
    if (!synced_) return;
    flush_press();
    flush_key();
    write_wait_to(frame_ + 1);
    const std::filesystem::path file(path_);
    out_ << "screenshot " << (file.stem().string() + "-" + std::to_string(++marks_) + ".png")
         << "\n";
    joinable_ = false;  // "and" joins the line just before, which this one is now
    out_.flush();
}

void PlayRecorder::finish(Engine& engine, PlayHost& host) {
    if (!out_) return;
    flush_press();
    flush_key();
    // Without a sync the frames since the last statement were loading time, which the replay
    // spends by itself.
    if (synced_) write_wait_to(frame_ + 1);
    out_ << "# where the recording ended\n";
    // The runner refuses these expects on a host without a game, so they are written only when
    // there is one.
    if (host.has_game()) {
        out_ << "expect state " << host.game_state(engine) << "\n";
        out_ << "expect mode " << host.game_mode(engine) << "\n";
        out_ << "expect keys " << host.keys(engine) << "\n";
        if (host.level_script(engine))
            out_ << (host.level_passed(engine) ? "expect pass" : "expect no-pass") << "\n";
        // Written as a remark and not an expect, so a fault seen here does not decide whether the
        // replay passes.
        if (const std::string fault = host.invariant_fault(engine); !fault.empty())
            out_ << "# fault: " << fault << "\n";
    }
    const std::vector<PrefsEntry> now = engine.services().prefs->entries();
    auto find = [](const std::vector<PrefsEntry>& in, const std::string& key) -> const PrefsEntry* {
        for (const PrefsEntry& e : in)
            if (e.key == key) return &e;
        return nullptr;
    };
    // Only differences become expects. If the store began with a=1 and b=2 and now holds a=1 and
    // c=3, this writes "expect pref c 3" and the next loop "expect pref b none".
    for (const PrefsEntry& e : now)
        if (const PrefsEntry* before = find(prefs_at_start_, e.key); !before || !(*before == e))
            out_ << "expect pref " << e.key << " " << pref_value(e) << "\n";
    for (const PrefsEntry& e : prefs_at_start_)
        if (!find(now, e.key)) out_ << "expect pref " << e.key << " none\n";
    out_.close();
    // Detached here because the engine is shut down after this call; the null pointer tells the
    // destructor there is nothing left to do.
    engine.input().set_observer(nullptr);
    engine_ = nullptr;
}

// Frames are counted even before sync(), which takes its starting point from frame_. A press from
// frame 10 may still become a tap in frame 11; in frame 12 it is written as a press of frame 10.
void PlayRecorder::on_frame_input(const std::vector<InputEvent>& events) {
    ++frame_;
    if (!synced_) return;
    // A press not lifted on the very next frame was a press, not a tap; a key likewise.
    if (press_ && frame_ > press_->frame + 1) flush_press();
    if (key_ && frame_ > key_->second + 1) flush_key();
    for (const InputEvent& e : events) event(e);
}

void PlayRecorder::event(const InputEvent& e) {
    // `tap` is finger 0's; other fingers keep press and release.
    const bool lifts_press = press_ && e.kind == InputEventKind::FingerUp && e.finger == 0 &&
                             press_->finger == 0 && e.position == press_->at &&
                             frame_ == press_->frame + 1;
    const bool lifts_key = key_ && e.kind == InputEventKind::KeyUp && e.text == key_->first &&
                           frame_ == key_->second + 1;
    // Whatever this event does not complete is written before the event itself, which keeps the
    // lines in the order things happened. It also means a press and a key are never pending
    // together.
    if (!lifts_press) flush_press();
    if (!lifts_key) flush_key();
    switch (e.kind) {
        case InputEventKind::FingerDown:
            down_[e.finger] = e.position;
            press_ = PendingPress{e.finger, e.position, frame_};
            break;
        case InputEventKind::FingerMove: {
            auto it = down_.find(e.finger);
            // Hovering has no statement; nothing a level checks reads it.
            if (it == down_.end() || it->second == e.position) break;
            it->second = e.position;
            // "seconds 0" still glides in one step, so the move takes one replayed frame, as
            // write_at() counts by default.
            write_at(frame_,
                     "move" + finger_suffix(e.finger) + " to " + point(e.position) + " seconds 0");
            break;
        }
        case InputEventKind::FingerUp:
        case InputEventKind::FingerCancel: {
            if (lifts_press) {
                // Dated from the press, not the lift: the runner puts the finger down in one frame
                // and lifts it in the next, hence 2.
                write_at(press_->frame, "tap " + point(press_->at), 2);
                press_.reset();
                down_.erase(e.finger);
                break;
            }
            auto it = down_.find(e.finger);
            // A finger that went down before sync() has no press in the script, and the runner
            // would fail on its release.
            if (it == down_.end()) break;
            // A release lands where the finger last was; a cancel has no statement of its own
            // and replays as a release there.
            if (e.kind == InputEventKind::FingerUp && !(it->second == e.position))
                write_at(frame_, "move" + finger_suffix(e.finger) + " to " + point(e.position) +
                                     " seconds 0");
            // After a move written just above, this comes out as "and release", so both replay in
            // one frame.
            write_at(frame_, "release" + finger_suffix(e.finger));
            down_.erase(it);
            break;
        }
        case InputEventKind::KeyDown:
            key_ = std::make_pair(e.text, frame_);
            break;
        case InputEventKind::KeyUp:
            if (lifts_key) {
                write_at(key_->second, "key " + e.text, 2);
                key_.reset();
            } else {
                write_at(frame_, "key-up " + e.text);
            }
            break;
        case InputEventKind::Text:
            write_at(frame_, "type " + quoted(e.text));
            break;
        case InputEventKind::Acceleration:
            write_at(frame_, "tilt " + number(e.acceleration.x) + " " + number(e.acceleration.y) +
                                 " " + number(e.acceleration.z));
            break;
        case InputEventKind::FocusLost:
        case InputEventKind::FocusGained:
            write_at(frame_, e.kind == InputEventKind::FocusLost ? "focus lost" : "focus back");
            break;
    }
}

// Uses the frame of the press, not the current one. That works because each later event flushes
// before it writes, so no later input line is in the file yet.
void PlayRecorder::flush_press() {
    if (!press_) return;
    const PendingPress p = *press_;
    press_.reset();
    write_at(p.frame, "press " + point(p.at) + finger_suffix(p.finger));
}

void PlayRecorder::flush_key() {
    if (!key_) return;
    const auto [name, frame] = *key_;
    key_.reset();
    write_at(frame, "key-down " + name);
}

// Does nothing when the replay is already at or past `frame`. With replay_frame_ at 20 and `frame`
// at 50 it writes a wait of 30 frames and moves replay_frame_ to 50.
void PlayRecorder::write_wait_to(long frame) {
    if (frame > replay_frame_) {
        out_ << "wait " << seconds_for(frame - replay_frame_) << "\n";
        replay_frame_ = frame;
    }
}

// A tap in frame 10 covers frames 10 and 11 and leaves replay_frame_ at 12. Another event in frame
// 11 matches 12 - 1 and is joined with "and"; one in frame 12 gets a line of its own with no wait.
void PlayRecorder::write_at(long frame, const std::string& line, int frames) {
    if (!out_) return;
    long first = frame;
    if (joinable_ && frame == replay_frame_ - 1) {
        // Came in the same frame as the line before ended: it replays in that frame too.
        out_ << "and " << line << "\n";
    } else {
        write_wait_to(frame);
        first = replay_frame_;
        out_ << line << "\n";
    }
    // A joined line counts from the shared frame, so a one-frame line leaves replay_frame_ where
    // it was.
    replay_frame_ = first + frames;
    joinable_ = true;
    out_.flush();
}

}  // namespace wz
