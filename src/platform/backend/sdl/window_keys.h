// The desktop's stand-ins for a phone's touch screen, sensors and buttons, as one table of keys.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

// What a key (or the mouse, or the window itself) does for a phone game played on a desktop.
enum class WindowAction {
    MouseFinger,   // the mouse is finger 0
    TouchFingers,  // a real touch screen's fingers
    HoldFinger1,   // holds an extra finger where the mouse is, until the key comes up
    HoldFinger2,
    HoldFinger3,
    WheelPinch,  // two fingers spreading or closing around the mouse
    TiltLeft,
    TiltRight,
    TiltForward,  // the top edge away from the player
    TiltBack,     // the top edge towards the player
    UpsideDown,
    FaceDown,
    FaceUp,
    Shake,
    Toss,       // one flick up and over per press
    TurnPhone,  // the right mouse button held and moved turns the phone
    ShowKeys,   // this table, drawn over the game
    Mark,       // while recording (--record): a screenshot line at this moment
    Back,      // the phone's back key
    Keys,      // every other key the engine knows goes to the game
    LeaveApp,  // switching away from the window, or minimising it
    Quit,
};

// No SDL key; a row about the mouse, the touch screen or the window.
constexpr int32_t kNoKeycode = 0;

struct KeyHelp {
    std::string_view key;  // as the player reads it; names each bound key as SDL spells it
    WindowAction action;
    std::string_view help;
    // The SDL keycodes bound to the action (SDL_Keycode values), kNoKeycode where unused.
    std::array<int32_t, 2> keycodes{kNoKeycode, kNoKeycode};
};

// Every way the window stands in for the phone, in the order help lists them. The key
// bindings of the window's input come from this table, so it cannot drift from the help.
const std::vector<KeyHelp>& window_key_help();

// The action bound to an SDL keycode, or nothing when the key belongs to the game.
const KeyHelp* window_key_binding(int32_t keycode);

// The table as aligned lines for --help and the README, each starting with `indent`.
std::string format_window_key_help(std::string_view indent = "  ");

}  // namespace wz
