// The play-script reader: words, quotes and comments, then one statement per line (through the
// command table), with errors that name the line and what it should have said.
#include "platform/play/play_script.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/play/play_commands.h"

namespace wz {
namespace {

using play_detail::parse_statement;
using play_detail::SyntaxError;

// Drops the blanks left between a statement and its trailing comment, so that `wait 1  # pause` is
// kept as `wait 1`. The cast to unsigned char is needed because `isspace` is undefined for
// negative values, which bytes of UTF-8 text can be where `char` is signed.
std::string trim_right(std::string_view s) {
    size_t end = s.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
    return std::string(s.substr(0, end));
}

}  // namespace

// Returns views of string literals, so the result stays valid for the whole run. The switch has no
// default, which lets a compiler warn when a new `PlayOp` has no name here.
std::string_view play_op_name(PlayOp op) {
    switch (op) {
        case PlayOp::Lang:
            return "lang";
        case PlayOp::Device:
            return "device";
        case PlayOp::Screen:
            return "screen";
        case PlayOp::Now:
            return "now";
        case PlayOp::Seed:
            return "seed";
        case PlayOp::Pref:
            return "pref";
        case PlayOp::Ads:
            return "ads";
        case PlayOp::Start:
            return "start";
        case PlayOp::Restart:
            return "restart";
        case PlayOp::Level:
            return "level";
        case PlayOp::Tap:
            return "tap";
        case PlayOp::Press:
            return "press";
        case PlayOp::Release:
            return "release";
        case PlayOp::Hold:
            return "hold";
        case PlayOp::Drag:
            return "drag";
        case PlayOp::Move:
            return "move";
        case PlayOp::Swipe:
            return "swipe";
        case PlayOp::Pinch:
            return "pinch";
        case PlayOp::Tilt:
            return "tilt";
        case PlayOp::Shake:
            return "shake";
        case PlayOp::Type:
            return "type";
        case PlayOp::Key:
            return "key";
        case PlayOp::KeyDown:
            return "key-down";
        case PlayOp::KeyUp:
            return "key-up";
        case PlayOp::Focus:
            return "focus";
        case PlayOp::Wait:
            return "wait";
        case PlayOp::ExpectPass:
            return "expect pass";
        case PlayOp::ExpectNoPass:
            return "expect no-pass";
        case PlayOp::ExpectState:
            return "expect state";
        case PlayOp::ExpectMode:
            return "expect mode";
        case PlayOp::ExpectKeys:
            return "expect keys";
        case PlayOp::ExpectPref:
            return "expect pref";
        case PlayOp::ExpectVisible:
            return "expect visible";
        case PlayOp::ExpectHidden:
            return "expect hidden";
        case PlayOp::ExpectText:
            return "expect text";
        case PlayOp::ExpectHaptic:
            return "expect haptic";
        case PlayOp::ExpectLog:
            return "expect log";
        case PlayOp::Screenshot:
            return "screenshot";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

namespace {

// `code_end` is where the statement's text stops: at its comment or the end of the line.
std::optional<std::vector<PlayWord>> split_words(std::string_view line, std::string* error,
                                                 size_t* code_end) {
    std::vector<PlayWord> words;
    size_t i = 0;
    *code_end = line.size();
    while (i < line.size()) {
        char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        // Tested only where a word would begin, so `a#b` is one word and a `#` inside quotes is
        // text.
        if (c == '#') {  // a comment runs to the end of the line
            *code_end = i;
            break;
        }
        // The word is added even when its text stays empty: `""` gives an empty word with `quoted`
        // set, which is different from no word at all.
        PlayWord word;
        if (c == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                // Only `\"` and `\\` are escapes; before anything else the backslash is kept, so
                // `"a\b"` reads as `a\b`. A quote that follows an escaping backslash does not
                // close the word, so `"a\"` alone on a line counts as unterminated.
                if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word.text += line[i++];
                } else if (q == '"') {
                    closed = true;
                    break;
                } else {
                    word.text += q;
                }
            }
            if (!closed) {
                if (error) *error = "expected a closing \" before the end of the line";
                return std::nullopt;
            }
            // Refuses `"a"b` rather than splitting it into two words. A comment may follow the
            // quote directly, as in `"a"#note`.
            if (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) &&
                line[i] != '#') {
                if (error)
                    *error = "expected a space after the closing \" but saw \"" +
                             std::string(1, line[i]) + "\"";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
                // The mirror case: a quote inside a bare word, as in `a"b"`, is an error and not
                // part of the text.
                if (line[i] == '"') {
                    if (error)
                        *error = "expected a space before the opening \" in \"" +
                                 std::string(line.substr(0, i)) + "\"";
                    return std::nullopt;
                }
                word.text += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace

std::optional<std::vector<PlayWord>> split_play_line(std::string_view line, std::string* error) {
    size_t code_end = 0;
    return split_words(line, error, &code_end);
}

PlayParseResult parse_play_script(std::string_view text, const std::string& file) {
    PlayParseResult result;
    result.script.file = file;
    int line_number = 0;
    size_t pos = 0;
    // `<=` together with `pos = end + 1` ends the loop: the last line leaves `pos` one past the
    // size. Empty text, or text after a final newline, gives one more empty line, which yields no
    // statement.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before any `continue`, so blank, comment and bad lines keep the numbers an
        // editor shows.
        ++line_number;
        // Accepts files with CRLF line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string where = file + ":" + std::to_string(line_number) + ": ";
        std::string error;
        size_t code_end = 0;
        auto words = split_words(line, &error, &code_end);
        if (!words) {
            result.errors.push_back(where + error);
            // A bad line is skipped and reading goes on, which is how one pass gathers the errors
            // of the whole script.
            continue;
        }
        if (words->empty()) continue;
        try {
            PlayStatement s = parse_statement(std::move(*words));
            s.line = line_number;
            // Cut where the splitter stopped, not at the first `#`: for `tap "a # b" # note`,
            // `code_end` is 12 and the source becomes `tap "a # b"`.
            std::string_view source = line.substr(0, code_end);
            size_t first = source.find_first_not_of(" \t");
            s.source = trim_right(first == std::string_view::npos ? "" : source.substr(first));
            result.script.statements.push_back(std::move(s));
        } catch (const SyntaxError& e) {
            // Caught inside the loop, so a statement that fails to parse costs only its own line.
            result.errors.push_back(where + e.message);
        }
    }
    return result;
}

PlayParseResult parse_play_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        PlayParseResult result;
        result.script.file = path;
        result.errors.push_back(path + ": cannot read the play script");
        return result;
    }
    std::ostringstream text;
    // An empty file puts nothing into `text` and sets its fail bit, but `str()` still returns an
    // empty string, so the result is a script with no statements and no errors.
    text << in.rdbuf();
    return parse_play_script(text.str(), path);
}

}  // namespace wz
