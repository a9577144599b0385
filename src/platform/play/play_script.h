// Play scripts as data: the statements of a script file, parsed in full before any of them runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace wz {

// What a statement points at, as the script wrote it; resolved against the live scene only when
// the statement runs.
struct PlayTarget {
    enum class Kind {
        None,
        ScriptField,  // @field or @field[i]
        TypeField,    // Type.field or Type.field[i]
        Name,         // NAME or A/B/C
        Point,        // X,Y in screen pixels
    };
    Kind kind = Kind::None;
    std::string type;  // TypeField: the type (or alias) before the dot
    std::string name;  // ScriptField / TypeField: the field; Name: the name or path
    int index = -1;    // [i], or -1
    Vec2 point;        // Point
    std::string text;  // as written, for messages

    bool empty() const { return kind == Kind::None; }
};

enum class PlayOp {
    // Set-up
    Lang,
    Device,
    Screen,
    Now,
    Seed,
    Pref,
    Ads,
    // Flow
    Start,
    Restart,
    Level,
    // Input
    Tap,
    Press,
    Release,
    Hold,
    Drag,
    Move,
    Swipe,
    Pinch,
    Tilt,
    Shake,
    Type,
    Key,
    KeyDown,
    KeyUp,
    Focus,
    Wait,
    // Checks
    ExpectPass,
    ExpectNoPass,
    ExpectState,
    ExpectMode,
    ExpectKeys,
    ExpectPref,
    ExpectVisible,
    ExpectHidden,
    ExpectText,
    ExpectHaptic,
    ExpectLog,
    Screenshot,
};

// The word a statement starts with ("tap", "expect text"), for messages.
std::string_view play_op_name(PlayOp op);

enum class PlayDirection { Up, Down, Left, Right };

// A preference value in `pref` and `expect pref`: an integer, a text, or (checks only) absent.
struct PlayPrefValue {
    enum class Kind { Int, Text, None };
    Kind kind = Kind::Int;
    int number = 0;
    std::string text;
    std::string describe() const;  // 3, "abc" or none
};

struct PlayStatement {
    PlayOp op = PlayOp::Start;
    int line = 0;
    std::string source;  // the line as written, without its comment
    bool joined = false;  // "and …": its first input shares the last frame of the line before

    PlayTarget target;  // the statement's (first) target
    PlayTarget to;      // drag / move: where the finger goes

    // The statement's word argument: lang code, device model, level mode, state or mode name,
    // pref key, key name, typed or expected text, log text, screenshot path.
    std::string word;
    int number = 0;     // seed, level N, keys N, screen width, haptic kind
    int number2 = 0;    // screen height
    uint64_t seed = 0;  // seed
    float amount = 0;   // seconds (hold, wait, shake, drag, move), pinch factor, swipe pixels
    bool has_amount = false;
    int finger = 0;
    bool has_finger = false;
    bool flag = false;  // ads on, focus back
    Vec3 vector;        // tilt
    PlayDirection direction = PlayDirection::Up;
    PlayPrefValue pref;
};

struct PlayScript {
    std::string file;  // as given, used in every message
    std::vector<PlayStatement> statements;
};

struct PlayParseResult {
    PlayScript script;
    std::vector<std::string> errors;  // "FILE:LINE: …", one per bad line, in line order
    bool ok() const { return errors.empty(); }
};

// Parses a whole script; every bad line is reported, not only the first.
PlayParseResult parse_play_script(std::string_view text, const std::string& file);
// The same for a file on disk; an unreadable file is one error naming it.
PlayParseResult parse_play_file(const std::string& path);

// One line's words after quoting and comments, for the parser and its tests. A quoted word keeps
// its quotes' meaning: `"none"` is text, `none` a keyword.
struct PlayWord {
    std::string text;
    bool quoted = false;
};
// Splits a line into words; on an unterminated quote returns nullopt and sets `error`.
std::optional<std::vector<PlayWord>> split_play_line(std::string_view line, std::string* error);

// The kinds a haptic check may name: selection, light, medium, heavy, success, warning, failure
// (also the long names and the numbers 0-6). Returns the kind's number or -1.
int parse_play_haptic(std::string_view word);

}  // namespace wz
