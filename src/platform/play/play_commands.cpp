// The play-script command table: one statement's words checked against what each command takes
// (targets, numbers, options, the expectations), with errors that say what belonged where.
#include "platform/play/play_commands.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/input/keys.h"
#include "platform/services/device.h"
#include "platform/services/haptics.h"

namespace wz {
namespace {

using play_detail::SyntaxError;

// Callers rely on this never returning. In parse_target, for example, the bracket position is used
// right after the test that it was found, with no return in between.
[[noreturn]] void fail(std::string message) {
    throw SyntaxError{std::move(message)};
}

std::string quote(std::string_view word) {
    return "\"" + std::string(word) + "\"";
}

// The whole text must be one number that fits an int: "12x" stops short of the end and is refused,
// and an overflow is reported through ec.
bool parse_int(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    // from_chars accepts a minus sign but not a plus, so the plus is stepped over here. A lone "+"
    // then leaves no digits and fails.
    if (*begin == '+') ++begin;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Unsigned from_chars refuses a minus sign, and no plus is skipped here, so "-1" and "+1" both
// fail.
bool parse_u64(std::string_view text, uint64_t& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parse_float(std::string_view text, float& out) {
    // Without this test an empty text would pass as 0, because strtof would consume nothing and
    // still stop at the end of the string.
    if (text.empty()) return false;
    // from_chars for floats is not in every standard library we build with; strtof is exact
    // enough for script numbers and refuses the same things once we check the end.
    std::string copy(text);
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    // Text left over after the number, as in "3px", leaves end short of the last character.
    // isfinite turns away "-inf" and also a value too large for a float, which strtof returns as
    // infinity.
    return end == copy.c_str() + copy.size() && std::isfinite(out) &&
           !std::isalpha(static_cast<unsigned char>(copy[0]));
}

bool is_identifier(std::string_view s) {
    // The casts matter: isalpha and isalnum are undefined for negative values, which a plain char
    // can hold for bytes above 127.
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// The words of one statement, consumed left to right.
class Words {
public:
    // The list is owned here and never changes length, so references from next() and pointers from
    // peek() stay valid as long as this object does. parse_statement holds on to several of them
    // while it reads further.
    explicit Words(std::vector<PlayWord> words) : words_(std::move(words)) {}

    bool done() const { return pos_ >= words_.size(); }
    const PlayWord* peek() const { return done() ? nullptr : &words_[pos_]; }
    bool peek_is(std::string_view keyword) const {
        const PlayWord* w = peek();
        // A quoted word is text even when it spells a keyword, so "finger" in quotes does not
        // match.
        return w && !w->quoted && w->text == keyword;
    }
    // The next word, or an error saying what belonged here.
    const PlayWord& next(std::string_view expected) {
        if (done()) fail("expected " + std::string(expected) + " but the line ends");
        return words_[pos_++];
    }
    void expect_keyword(std::string_view keyword, std::string_view context) {
        // The keyword and its context double as the expectation, so a line that ends early is
        // reported in the same terms as one with a wrong word.
        const PlayWord& w = next(quote(keyword) + " " + std::string(context));
        if (w.quoted || w.text != keyword)
            fail("expected " + quote(keyword) + " " + std::string(context) + " but saw " +
                 quote(w.text));
    }
    void expect_end(std::string_view statement) {
        // Leftover words are an error rather than ignored, so a mistyped or misplaced option
        // cannot pass unnoticed.
        if (!done())
            fail("unexpected " + quote(words_[pos_].text) + " after " + std::string(statement));
    }

private:
    std::vector<PlayWord> words_;
    size_t pos_ = 0;
};

int take_int(Words& w, std::string_view what) {
    const PlayWord& word = w.next(what);
    int value = 0;
    // A number in quotes is refused, since quotes mark a word as text; take_pref_value tells the
    // two apart in the same way.
    if (word.quoted || !parse_int(word.text, value))
        fail("expected " + std::string(what) + " but saw " + quote(word.text));
    return value;
}

float take_float(Words& w, std::string_view what) {
    const PlayWord& word = w.next(what);
    float value = 0;
    if (word.quoted || !parse_float(word.text, value))
        fail("expected " + std::string(what) + " but saw " + quote(word.text));
    return value;
}

float take_seconds(Words& w) {
    float s = take_float(w, "a number of seconds");
    // Testing for a negative is enough, because parse_float has already refused infinities and
    // NaN.
    if (s < 0) fail("expected a number of seconds (0 or more) but saw a negative number");
    return s;
}

std::string take_text(Words& w, std::string_view what) {
    return w.next(what).text;  // a bare word is one word of text
}

// Targets: @field[i], Type.field[i], X,Y, NAME or A/B/C; a quoted target is always a name.
PlayTarget parse_target(const PlayWord& word) {
    // The forms are tried in a fixed order: quoted name, @field, point, Type.field and last a
    // plain name. The comma test must come before the dot test, because "10.5,20" holds both and
    // is a point.
    PlayTarget t;
    t.text = word.text;
    if (word.text.empty()) fail("expected a target but saw an empty name");
    if (word.quoted) {
        t.kind = PlayTarget::Kind::Name;
        t.name = word.text;
        return t;
    }
    std::string body = word.text;
    // A trailing [i] picks an element of a list field.
    auto take_index = [&](std::string& s) {
        // For "items[2]" the bracket is at 5, the digits are substr(6, 1), t.index becomes 2 and s
        // shrinks to "items". Empty brackets hand parse_int an empty text, which fails. Only the
        // last pair is cut, so "items[1][2]" leaves "items[1]", which is_identifier then rejects.
        if (s.empty() || s.back() != ']') return;
        size_t open = s.rfind('[');
        if (open == std::string::npos) fail("expected \"[\" before \"]\" in " + quote(word.text));
        int index = 0;
        if (!parse_int(std::string_view(s).substr(open + 1, s.size() - open - 2), index) ||
            index < 0)
            fail("expected an index 0 or more inside [ ] in " + quote(word.text));
        t.index = index;
        s.resize(open);
    };
    // Reading body[0] needs the empty word to have been refused above.
    if (body[0] == '@') {
        body.erase(0, 1);
        take_index(body);
        if (!is_identifier(body))
            fail("expected a field name after \"@\" but saw " + quote(word.text));
        t.kind = PlayTarget::Kind::ScriptField;
        t.name = body;
        return t;
    }
    // A comma commits an unquoted word to being a point. A name that contains one has to be
    // quoted, or it fails here instead of reaching the name case below.
    if (size_t comma = body.find(','); comma != std::string::npos) {
        float x = 0, y = 0;
        if (!parse_float(std::string_view(body).substr(0, comma), x) ||
            !parse_float(std::string_view(body).substr(comma + 1), y))
            fail("expected a screen point X,Y but saw " + quote(word.text));
        t.kind = PlayTarget::Kind::Point;
        t.point = {x, y};
        return t;
    }
    // A slash marks a path, so in "Panel/Icon.2" the dot is part of a name and no split is tried.
    if (size_t dot = body.find('.');
        dot != std::string::npos && body.find('/') == std::string::npos) {
        // The first dot splits the word: "Grid.cells[3]" gives type "Grid", field "cells" and
        // index 3.
        std::string type = body.substr(0, dot);
        std::string field = body.substr(dot + 1);
        take_index(field);
        if (is_identifier(type) && is_identifier(field)) {
            t.kind = PlayTarget::Kind::TypeField;
            t.type = type;
            t.name = field;
            return t;
        }
        // With "Icon.2[3]" take_index has already stored 3 by the time "2" turns out not to be an
        // identifier, so the index has to be cleared again.
        t.index = -1;  // not Type.field after all: an object whose name has a dot
    }
    t.kind = PlayTarget::Kind::Name;
    // The name is taken from the whole word, so any brackets in it remain part of the name.
    t.name = word.text;
    return t;
}

PlayTarget take_target(Words& w) {
    return parse_target(w.next("a target"));
}

// [finger K] and [seconds S], in either order where both are allowed.
void take_options(Words& w, PlayStatement& s, bool allow_seconds, bool allow_finger,
                  std::string_view statement) {
    // An option can be given once. Taking it sets its has_ flag, so a repeat falls through to the
    // last branch and is refused like an unknown word.
    while (!w.done()) {
        if (allow_finger && w.peek_is("finger") && !s.has_finger) {
            w.next("finger");
            s.finger = take_int(w, "a finger number after \"finger\"");
            if (s.finger < 0) fail("expected a finger number 0 or more after \"finger\"");
            s.has_finger = true;
        } else if (allow_seconds && w.peek_is("seconds") && !s.has_amount) {
            w.next("seconds");
            s.amount = take_seconds(w);
            s.has_amount = true;
        } else {
            std::string options = allow_seconds && allow_finger ? "\"seconds S\" or \"finger K\""
                                  : allow_seconds               ? "\"seconds S\""
                                                                : "\"finger K\"";
            // peek() cannot be null here, since the loop runs only while words remain.
            fail("expected " + options + " or the end of the line after " + std::string(statement) +
                 " but saw " + quote(w.peek()->text));
        }
    }
}

PlayPrefValue take_pref_value(Words& w, bool allow_none) {
    const PlayWord& word =
        w.next(allow_none ? "an integer, a quoted text or none" : "an integer or a quoted text");
    PlayPrefValue v;
    // Quotes decide the kind before the content does: 5 is an integer, "5" is a text, and "none"
    // in quotes is a text too. A bare word that is neither none nor a whole integer, such as 1.5,
    // is refused.
    if (word.quoted) {
        v.kind = PlayPrefValue::Kind::Text;
        v.text = word.text;
    } else if (allow_none && word.text == "none") {
        v.kind = PlayPrefValue::Kind::None;
    } else if (parse_int(word.text, v.number)) {
        v.kind = PlayPrefValue::Kind::Int;
    } else {
        fail(std::string("expected ") +
             (allow_none ? "an integer, a quoted text or none" : "an integer or a quoted text") +
             " but saw " + quote(word.text));
    }
    return v;
}

// The first word picks the check and its op, and the rest fill the fields that
// PlayRunner::step_expect reads for it: word, number, pref or target. The end of the line is
// checked here too, so that the message can name the check, as in "expect keys".
void parse_expect(Words& w, PlayStatement& s) {
    const PlayWord& what = w.next(
        "what to expect (pass, no-pass, state, mode, keys, pref, visible, hidden, text, haptic, "
        "log)");
    const std::string& k = what.text;
    if (k == "pass" && !what.quoted) {
        s.op = PlayOp::ExpectPass;
    } else if (k == "no-pass" && !what.quoted) {
        s.op = PlayOp::ExpectNoPass;
    } else if (k == "state") {
        s.op = PlayOp::ExpectState;
        s.word = take_text(w, "a game state name");
    } else if (k == "mode") {
        s.op = PlayOp::ExpectMode;
        s.word = take_text(w, "a game mode name");
    } else if (k == "keys") {
        s.op = PlayOp::ExpectKeys;
        s.number = take_int(w, "a number of keys");
    } else if (k == "pref") {
        s.op = PlayOp::ExpectPref;
        s.word = take_text(w, "a pref key");
        // Here none is allowed, as a way to check that a key is absent. The pref statement passes
        // false, so a script cannot set none.
        s.pref = take_pref_value(w, true);
    } else if (k == "visible" || k == "hidden") {
        s.op = k == "visible" ? PlayOp::ExpectVisible : PlayOp::ExpectHidden;
        s.target = take_target(w);
    } else if (k == "text") {
        s.op = PlayOp::ExpectText;
        s.target = take_target(w);
        s.word = take_text(w, "the expected text in quotes");
    } else if (k == "haptic") {
        s.op = PlayOp::ExpectHaptic;
        const PlayWord& kind = w.next("a haptic kind");
        // The kind travels as an int in s.number and step_expect casts it back to HapticKind, so
        // the -1 for an unknown word has to be stopped here.
        s.number = parse_play_haptic(kind.text);
        s.word = kind.text;
        if (s.number < 0)
            fail(
                "expected a haptic kind (selection, light, medium, heavy, success, warning, "
                "failure or 0-6) but saw " +
                quote(kind.text));
    } else if (k == "log") {
        s.op = PlayOp::ExpectLog;
        s.word = take_text(w, "the log text in quotes");
    } else {
        fail(
            "expected pass, no-pass, state, mode, keys, pref, visible, hidden, text, haptic or "
            "log after \"expect\" but saw " +
            quote(k));
    }
    w.expect_end("expect " + k);
}

// What a player does, as opposed to set-up, flow, waiting and checks.
bool is_input(PlayOp op) { return op >= PlayOp::Tap && op < PlayOp::Wait; }

}  // namespace

// Reads a statement from front to back: an optional "and", the command word, then what that
// command takes. A branch sets the op and the fields it needs and leaves surplus words for the
// shared end-of-line check after the chain. A new command needs a branch here and a mention in the
// unknown-statement message.
PlayStatement play_detail::parse_statement(std::vector<PlayWord> words) {
    Words w(std::move(words));
    PlayStatement s;
    // This is a pointer, not a reference, so that it can move on to the word after "and".
    const PlayWord* first = &w.next("a statement");
    // "and STATEMENT": its input goes into the last frame of the line before, so that events
    // that came together (two fingers landing at once) replay together.
    if (!first->quoted && first->text == "and") {
        s.joined = true;
        first = &w.next("a statement after \"and\"");
    }
    const PlayWord& head = *first;
    if (head.quoted) fail("expected a statement but saw the text " + quote(head.text));
    const std::string& op = head.text;

    if (op == "lang") {
        s.op = PlayOp::Lang;
        s.word = take_text(w, "a language code");
    } else if (op == "device") {
        s.op = PlayOp::Device;
        s.word = take_text(w, "a device model");
    } else if (op == "screen") {
        s.op = PlayOp::Screen;
        const PlayWord& size = w.next("a screen size WxH");
        // For "750x1624" the x is at 3, which gives 750 and 1624. Only a lower-case x splits, so
        // "750X1624" is refused, as is a zero or negative side.
        size_t x = size.text.find('x');
        if (size.quoted || x == std::string::npos ||
            !parse_int(std::string_view(size.text).substr(0, x), s.number) ||
            !parse_int(std::string_view(size.text).substr(x + 1), s.number2) || s.number <= 0 ||
            s.number2 <= 0)
            fail("expected a screen size WxH such as 750x1624 but saw " + quote(size.text));
    } else if (op == "now") {
        s.op = PlayOp::Now;
        s.word = take_text(w, "a time YYYY-MM-DDTHH:MM:SS");
        std::string why;
        // The time is parsed only to check it; the statement keeps the text as written.
        if (!DeviceClock::parse(s.word, &why)) fail(why);
    } else if (op == "seed") {
        s.op = PlayOp::Seed;
        const PlayWord& n = w.next("a seed number");
        // Seeds are unsigned 64-bit values, so take_int would be too narrow for them.
        if (n.quoted || !parse_u64(n.text, s.seed))
            fail("expected a seed number (0 or more) but saw " + quote(n.text));
    } else if (op == "pref") {
        s.op = PlayOp::Pref;
        s.word = take_text(w, "a pref key");
        s.pref = take_pref_value(w, false);
    } else if (op == "ads") {
        s.op = PlayOp::Ads;
        const PlayWord& v = w.next("on or off");
        if (v.text != "on" && v.text != "off")
            fail("expected on or off after \"ads\" but saw " + quote(v.text));
        s.flag = v.text == "on";
    } else if (op == "start") {
        s.op = PlayOp::Start;
    } else if (op == "restart") {
        s.op = PlayOp::Restart;
    } else if (op == "level") {
        s.op = PlayOp::Level;
        s.word = take_text(w, "a mode (classic, christmas, cha1 ... cha5)");
        // The mode can be any word at this point, and only the lower bound of the number is
        // checked. Whether that mode has such a level is the question PlayHost::check_level
        // answers.
        s.number = take_int(w, "a level number");
        if (s.number < 1)
            fail("expected a level number 1 or more but saw " + std::to_string(s.number));
    } else if (op == "tap") {
        s.op = PlayOp::Tap;
        s.target = take_target(w);
    } else if (op == "press") {
        s.op = PlayOp::Press;
        s.target = take_target(w);
        take_options(w, s, false, true, "press TARGET");
    } else if (op == "release") {
        s.op = PlayOp::Release;
        take_options(w, s, false, true, "release");
    } else if (op == "hold") {
        s.op = PlayOp::Hold;
        s.target = take_target(w);
        // The seconds are a required word right after the target, not the "seconds S" option, so
        // take_options is told to allow only a finger.
        s.amount = take_seconds(w);
        s.has_amount = true;
        take_options(w, s, false, true, "hold TARGET SECONDS");
    } else if (op == "drag") {
        s.op = PlayOp::Drag;
        s.target = take_target(w);
        w.expect_keyword("to", "after the target of \"drag\"");
        s.to = take_target(w);
        take_options(w, s, true, true, "drag TARGET to TARGET");
    } else if (op == "move") {
        s.op = PlayOp::Move;
        // The finger comes before "to" here, while take_options reads what follows the target, so
        // it is read by hand. The later take_options call allows only seconds, which means a
        // finger placed after the target is refused.
        if (w.peek_is("finger")) {
            w.next("finger");
            s.finger = take_int(w, "a finger number after \"finger\"");
            s.has_finger = true;
        }
        w.expect_keyword("to", "after \"move [finger K]\"");
        s.to = take_target(w);
        take_options(w, s, true, false, "move to TARGET");
    } else if (op == "swipe") {
        s.op = PlayOp::Swipe;
        s.target = take_target(w);
        const PlayWord& d = w.next("a direction (up, down, left or right)");
        if (d.text == "up")
            s.direction = PlayDirection::Up;
        else if (d.text == "down")
            s.direction = PlayDirection::Down;
        else if (d.text == "left")
            s.direction = PlayDirection::Left;
        else if (d.text == "right")
            s.direction = PlayDirection::Right;
        else
            fail("expected a direction (up, down, left or right) but saw " + quote(d.text));
        // The distance is optional, and has_amount records whether one was given. Zero is refused,
        // whereas shake below accepts zero seconds.
        if (!w.done()) {
            s.amount = take_float(w, "a distance in pixels");
            if (s.amount <= 0) fail("expected a distance in pixels above 0");
            s.has_amount = true;
        }
    } else if (op == "pinch") {
        s.op = PlayOp::Pinch;
        s.target = take_target(w);
        s.amount = take_float(w, "a scale factor (above 1 spreads, below 1 closes)");
        if (s.amount <= 0) fail("expected a scale factor above 0");
        s.has_amount = true;
    } else if (op == "tilt") {
        s.op = PlayOp::Tilt;
        // All three axes are required, and each may be negative.
        s.vector.x = take_float(w, "the accelerometer's X in g");
        s.vector.y = take_float(w, "the accelerometer's Y in g");
        s.vector.z = take_float(w, "the accelerometer's Z in g");
    } else if (op == "shake") {
        s.op = PlayOp::Shake;
        if (!w.done()) {
            s.amount = take_seconds(w);
            s.has_amount = true;
        }
    } else if (op == "type") {
        s.op = PlayOp::Type;
        // The number of words decides the form: type "hello" has only the text, while type Name
        // "hello" has a target first. The first word is therefore taken before its role is known,
        // and goes to parse_target only when another word follows.
        const PlayWord& first = w.next("a text field and the text to type in quotes");
        if (w.done()) {
            // Only the text: one keystroke's worth into whatever field has the keyboard.
            if (!first.quoted) fail("expected the text to type in quotes after type");
            s.word = first.text;
        } else {
            s.target = parse_target(first);
            s.word = take_text(w, "the text to type in quotes");
        }
    } else if (op == "key" || op == "key-down" || op == "key-up") {
        s.op = op == "key" ? PlayOp::Key : op == "key-down" ? PlayOp::KeyDown : PlayOp::KeyUp;
        // take_text returns by value; binding the result to a const reference keeps it alive until
        // the end of this block.
        const std::string& name = take_text(w, "a key name");
        auto key = canonical_key_name(name);
        if (!key)
            fail(
                "expected a key name (a letter, a digit, Space, Escape, Return, Backspace, Tab, "
                "Shift, Left, Right, Up, Down or F1-F12) but saw " +
                quote(name));
        // The spelling that canonical_key_name returns is stored, not the one in the script.
        s.word = *key;
    } else if (op == "focus") {
        s.op = PlayOp::Focus;
        const PlayWord& v = w.next("lost or back");
        if (v.text != "lost" && v.text != "back")
            fail("expected lost or back after \"focus\" but saw " + quote(v.text));
        s.flag = v.text == "back";
    } else if (op == "wait") {
        s.op = PlayOp::Wait;
        s.amount = take_seconds(w);
        s.has_amount = true;
    } else if (op == "expect") {
        parse_expect(w, s);
        return s;
    } else if (op == "screenshot") {
        s.op = PlayOp::Screenshot;
        s.word = take_text(w, "a file name ending in .png");
        // At least one character must come before the extension: ".png" has 4 and is refused,
        // "a.png" has 5 and passes. The length test must run first, or size() - 4 would wrap
        // around on a shorter name. The comparison is case-sensitive, so "a.PNG" fails.
        if (s.word.size() < 5 || s.word.compare(s.word.size() - 4, 4, ".png") != 0)
            fail("expected a file name ending in .png but saw " + quote(s.word));
    } else {
        fail("unknown statement " + quote(op) +
             " (expected lang, device, screen, now, seed, pref, ads, start, restart, level, tap, "
             "press, release, hold, drag, move, swipe, pinch, tilt, shake, type, key, key-down, "
             "key-up, focus, wait, expect or screenshot)");
    }
    // Commands such as start and restart take no words, so for them anything more on the line is
    // refused here.
    w.expect_end(op);
    // is_input is a range test on PlayOp, from Tap up to but not including Wait, so it depends on
    // the order of the enum. An input command declared outside that range could not follow "and".
    if (s.joined && !is_input(s.op))
        fail("\"and\" joins input to the frame before, and " + quote(op) + " is not input");
    return s;
}

// The result is compared as well as shown: step_expect matches it against describe_pref, so the
// two must format values alike. The integer 5 gives 5 and the text 5 gives "5" with its quotes,
// which keeps the kinds apart.
std::string PlayPrefValue::describe() const {
    switch (kind) {
        case Kind::Int:
            return std::to_string(number);
        case Kind::Text:
            return quote(text);
        case Kind::None:
            return "none";
    }
    return "?";
}

// The short impact words are looked up first and anything else goes to parse_haptic_kind. The
// result is a HapticKind as an int, or -1 when neither knows the word.
int parse_play_haptic(std::string_view word) {
    static constexpr std::pair<std::string_view, HapticKind> kShort[] = {
        {"light", HapticKind::LightImpact},
        {"medium", HapticKind::MediumImpact},
        {"heavy", HapticKind::HeavyImpact},
    };
    for (auto [name, kind] : kShort)
        if (word == name) return int(kind);
    if (auto kind = parse_haptic_kind(word)) return int(*kind);
    return -1;
}

}  // namespace wz
