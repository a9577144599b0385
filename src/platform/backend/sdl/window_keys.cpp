// The window's key table and its help text; the input mapping reads its bindings from here.
#include "platform/backend/sdl/window_keys.h"

#include <SDL_keycode.h>

#include <algorithm>

namespace wz {
namespace {

// Help lines wrap here, the width the rest of --help keeps to.
constexpr size_t kHelpColumns = 100;
// Blanks between the longest key name and the help text; format_window_key_help counts them as
// part of the help column's start.
constexpr size_t kKeyGap = 2;

// The string_views in the rows point at string literals, which live as long as the program, so the
// table can be returned by value. Text built at run time would dangle here.
std::vector<KeyHelp> make_table() {
    using A = WindowAction;
    // Rows that give no keycodes keep kNoKeycode in both slots, and a row with one key keeps it in
    // the second. window_key_binding takes the first row that matches, so a keycode listed twice
    // would only ever reach the earlier row.
    return {
        {"Mouse", A::MouseFinger,
         "finger 0: press, drag and release; moving with no button hovers"},
        {"Touch screen", A::TouchFingers, "real fingers, as many as the screen reports"},
        {"1 / F1",
         A::HoldFinger1,
         "hold: finger 1 goes down where the mouse is and stays there until the key is released, "
         "so one button can be held while the mouse clicks another; pressed while the left "
         "button drags, the key takes over the mouse's finger where it is, so the dragged "
         "thing stays held while the mouse does something else",
         {SDLK_1, SDLK_F1}},
        {"2 / F2",
         A::HoldFinger2,
         "hold: finger 2 likewise, for three fingers at once",
         {SDLK_2, SDLK_F2}},
        {"3", A::HoldFinger3, "hold: finger 3 likewise, for four fingers at once", {SDLK_3}},
        {"Mouse wheel", A::WheelPinch,
         "pinch around the mouse: up spreads two fingers apart, down closes them"},
        {"Right mouse button", A::TurnPhone,
         "hold and move: turns the phone; up tips the top edge away from you, as far as upside "
         "down, and sideways rolls it; a small phone in the corner shows the pose while it is "
         "not upright, and letting go stands it up again"},
        {"Left", A::TiltLeft, "hold: tilt the phone to the left (x -0.8)", {SDLK_LEFT}},
        {"Right", A::TiltRight, "hold: tilt the phone to the right (x +0.8)", {SDLK_RIGHT}},
        {"Up", A::TiltForward, "hold: tilt the top edge away from you (z -0.8)", {SDLK_UP}},
        {"Down", A::TiltBack, "hold: tilt the top edge towards you (z +0.8)", {SDLK_DOWN}},
        {"Home", A::UpsideDown, "hold: turn the phone upside down (0, 1, 0); an arrow held as well leans it that way", {SDLK_HOME}},
        {"PageDown", A::FaceDown, "hold: lay the phone face down (0, 0, 1)", {SDLK_PAGEDOWN}},
        {"PageUp", A::FaceUp, "hold: lay the phone flat, face up (0, 0, -1)", {SDLK_PAGEUP}},
        {"End", A::Shake, "hold: shake the phone (x +6 and -6 on alternate frames)", {SDLK_END}},
        {"Insert", A::Toss,
         "press: toss the phone up, once a press: for a moment it reads the flick that throws "
         "it up and over (0, 1.2, 0.9), then it is back in your hand",
         {SDLK_INSERT}},
        {"F3", A::ShowKeys, "shows this table over the game (also on the first start); F3, a "
         "click or Escape hides it", {SDLK_F3}},
        {"PrintScreen", A::Mark, "while recording with --record: the recording takes a "
         "screenshot here when it is replayed, so a report shows what the player saw",
         {SDLK_PRINTSCREEN}},
        {"Escape", A::Back, "the phone's back key (the game sees the key Escape)", {SDLK_ESCAPE}},
        {"Other keys", A::Keys,
         "letters, digits, Space, Return, Backspace, Tab, Shift and F4-F12 go to the game; "
         "while a text field has the keyboard, 1, 2 and 3 type digits (F1 and F2 still hold "
         "fingers)"},
        {"Leaving the window", A::LeaveApp,
         "switching to another window or minimising leaves the app; coming back returns"},
        {"Closing the window", A::Quit, "quits"},
    };
}

// Words of `text` on lines of at most `width` characters (a longer word keeps its own line).
std::vector<std::string> wrap(std::string_view text, size_t width) {
    // Starting with one empty line keeps lines.back() valid and makes an empty text give one empty
    // line, so its row would still be printed with its key.
    std::vector<std::string> lines(1);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(start, end - start);
        std::string& line = lines.back();
        // The 1 is the joining space. At width 10, "hold and" is 8 characters and "move" would
        // make it 8 + 1 + 4 = 13, so "move" starts a new line. The test for an empty line lets a
        // too long first word stay where it is instead of leaving a blank line above it.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            // This may move the strings, after which `line` refers to nothing; the next turn
            // fetches it anew. `word` stays good because it views `text`.
            lines.emplace_back(word);
        } else {
            if (!line.empty()) line += ' ';
            line += word;
        }
        // After the last word this is one past text.size(), which still ends the loop.
        start = end + 1;
    }
    return lines;
}

}  // namespace

// Built on the first call and kept until the program ends, so references to the table and pointers
// to its rows stay valid.
const std::vector<KeyHelp>& window_key_help() {
    static const std::vector<KeyHelp> table = make_table();
    return table;
}

const KeyHelp* window_key_binding(int32_t keycode) {
    // Unused slots hold kNoKeycode, so without this test the lookup would match the first row that
    // has one, "Mouse".
    if (keycode == kNoKeycode) return nullptr;
    // The row must be taken by reference, since its address is handed to the caller.
    for (const KeyHelp& row : window_key_help())
        if (std::find(row.keycodes.begin(), row.keycodes.end(), keycode) != row.keycodes.end())
            return &row;
    return nullptr;
}

std::string format_window_key_help(std::string_view indent) {
    // The longest names have 18 characters ("Right mouse button"), so with the default indent the
    // help starts at column 2 + 18 + 2 = 22 and wraps at 100 - 22 = 78.
    size_t key_width = 0;
    for (const KeyHelp& row : window_key_help()) key_width = std::max(key_width, row.key.size());
    const size_t help_column = indent.size() + key_width + kKeyGap;
    // The sizes are unsigned, so a long indent would wrap the difference round to a huge width; a
    // width of 1 puts each word on its own line instead.
    const size_t help_width = kHelpColumns > help_column ? kHelpColumns - help_column : 1;
    std::string out;
    for (const KeyHelp& row : window_key_help()) {
        std::vector<std::string> lines = wrap(row.help, help_width);
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string key = i == 0 ? std::string(row.key) : std::string();
            out += indent;
            out += key;
            // key_width is the longest name's length, so this cannot go below the gap. "Home" gets
            // 18 + 2 - 4 = 16 blanks, and a continuation line, whose key is empty, gets all 20.
            out.append(key_width + kKeyGap - key.size(), ' ');
            out += lines[i];
            out += '\n';
        }
    }
    return out;
}

}  // namespace wz
