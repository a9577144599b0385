/*
 * Checks translated game texts against per-language rules and returns each broken rule with a
 * short quotation. Text arrives as UTF-8 and is decoded to code points, so the checks look at
 * neighbouring characters by index and turn back to UTF-8 for messages. Typography is chosen by
 * string table column, while the search for leftover English compares a text with its English
 * source or looks for Latin words in another script. Glossary rules come from a markdown table,
 * parsed once into terms that the fault search and the shared word list then read. The functions
 * keep no state between calls beyond constant word sets.
 */
#include "text_rules.h"

#include <algorithm>
#include <set>

#include "platform/text/utf8.h"

namespace wz::game::test {
namespace {

constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kNarrowNoBreakSpace = 0x202F;

// Reads the sequence length from the lead byte, then adds six bits for each following byte. For »
// (C2 BB) the lead gives 0xC2 & 0x1F = 2, and 2 << 6 | 0x3B is 0xBB. Following bytes are not
// checked for their form, so the input should be valid UTF-8.
std::u32string decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        // The size check keeps a sequence cut off at the end of the text from reading past it;
        // what was gathered so far is still pushed.
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += size_t(extra) + 1;
    }
    return out;
}

std::string encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c == kNoBreakSpace) {
            out += "\u2423";  // shown as ␣ so that a message tells the two spaces apart
        } else {
            append_utf8(out, c);
        }
    }
    return out;
}

// Lower case for Latin (with its accented blocks), Greek-free Cyrillic and Turkish İ; other
// scripts have no case.
char32_t fold(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // Must stay ahead of the next range: 0x130 is even and would otherwise become 0x131, the
    // dotless ı, and no longer match a plain i.
    if (c == 0x130) return 'i';
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c % 2 == 0) return c + 1;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    // Ё and its neighbours sit before А, and their lower case comes after я, hence the larger
    // step: 0x401 + 80 is 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c >= 0x490 && c <= 0x4FF && c % 2 == 0) return c + 1;
    if (c >= 0x1E00 && c <= 0x1EFF && c % 2 == 0) return c + 1;
    return c;
}

// Folding maps one code point to one code point, so an index into the result is also valid in
// decode(s). glossary_faults relies on that for its excerpts.
std::u32string folded(std::string_view s) {
    std::u32string out = decode(s);
    std::transform(out.begin(), out.end(), out.begin(), fold);
    return out;
}

bool is_digit(char32_t c) {
    return c >= '0' && c <= '9';
}

// Letters of the scripts these rules look at; enough to tell a word from its surroundings.
bool is_letter(char32_t c) {
    // × (0xD7) and ÷ (0xF7) lie among the accented letters but are signs, so they end a word.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
           (c >= 0x400 && c <= 0x4FF) || (c >= 0x1E00 && c <= 0x1EFF);
}

bool is_space(char32_t c) {
    return c == ' ' || c == kNoBreakSpace || c == kNarrowNoBreakSpace;
}

bool is_no_break(char32_t c) {
    return c == kNoBreakSpace || c == kNarrowNoBreakSpace;
}

// Quotes up to 24 code points starting 12 before the fault: at = 20 gives 8 to 31. `at` must not
// exceed s.size() or substr throws; 0 is fine even for an empty text.
std::string excerpt(const std::u32string& s, size_t at) {
    const size_t from = at < 12 ? 0 : at - 12;
    return "\"" + encode(s.substr(from, 24)) + "\"";
}

void french_faults(const std::u32string& s, std::vector<TextFault>& out) {
    for (size_t i = 0; i < s.size(); ++i) {
        const char32_t c = s[i];
        const char32_t before = i > 0 ? s[i - 1] : 0;
        if (c == U'?' || c == U'!' || c == U':' || c == U';' || c == U'»') {
            // A mark that opens the text has nothing before it to be separated from, and either
            // width of no-break space is accepted.
            if (i == 0 || is_no_break(before)) continue;
            // "?!" takes one space before the pair; "10:30" none.
            if (c != U'»' && (before == U'?' || before == U'!')) continue;
            // Needs a digit on both sides, so the colon of "10:30" passes while one that merely
            // follows a number still needs its space.
            if (c == U':' && is_digit(before) && i + 1 < s.size() && is_digit(s[i + 1])) continue;
            const std::string mark = encode(std::u32string(1, c));
            out.push_back({before == U' ' ? "plain space before " + mark
                                          : "no no-break space before " + mark,
                           excerpt(s, i)});
        } else if (c == U'«' && (i + 1 >= s.size() || !is_no_break(s[i + 1]))) {
            out.push_back({"no no-break space after «", excerpt(s, i)});
        }
    }
}

// A one-letter word, or a number, followed by a plain space and then a word.
void slavic_faults(const std::u32string& s, std::vector<TextFault>& out) {
    // Only the first character of a word or number is examined. In "пір'я й ще" the я follows an
    // apostrophe and is skipped, while й follows a space and is reported.
    for (size_t i = 0; i < s.size(); ++i) {
        const bool starts_word = i == 0 || !(is_letter(s[i - 1]) || is_digit(s[i - 1]) ||
                                             s[i - 1] == U'\'' || s[i - 1] == U'-' ||
                                             s[i - 1] == U'\u2019');
        if (!starts_word) continue;
        if (is_letter(s[i])) {
            // Whatever follows the space counts, a digit or a quote too, unless it is another
            // space. A number is laxer: it needs a letter after the space, so "10 + 10" passes.
            if (i + 2 < s.size() && s[i + 1] == U' ' && !is_space(s[i + 2]))
                out.push_back({"one-letter word \"" + encode(s.substr(i, 1)) +
                                   "\" not bound to the next word",
                               excerpt(s, i)});
        } else if (is_digit(s[i])) {
            size_t end = i;
            while (end < s.size() && is_digit(s[end])) ++end;
            if (end + 1 < s.size() && s[end] == U' ' && is_letter(s[end + 1]))
                out.push_back({"number " + encode(s.substr(i, end - i)) +
                                   " not bound to the word after it",
                               excerpt(s, i)});
            // The loop's ++i also steps over the character that ended the number. Nothing is
            // missed, since a letter directly after a digit starts no word.
            i = end;
        }
    }
}

// Thai counts with a classifier or a unit after the number (17 ตัว, 10 ชั่วโมง, 1 กก.), which a
// line must not leave behind on the next line; as in Russian, the number keeps the word after
// it, whatever that word is.
void thai_faults(const std::u32string& s, std::vector<TextFault>& out) {
    // Takes in vowel signs and tone marks as well as consonants, because a word may begin with a
    // vowel such as เ. The range stops short of the Thai digits.
    const auto thai_letter = [](char32_t c) { return c >= U'\u0E01' && c <= U'\u0E4E'; };
    for (size_t i = 0; i < s.size(); ++i) {
        if (!is_digit(s[i]) || (i > 0 && is_digit(s[i - 1]))) continue;
        size_t end = i;
        while (end < s.size() && is_digit(s[end])) ++end;
        if (end + 1 < s.size() && s[end] == U' ' && thai_letter(s[end + 1]))
            out.push_back({"number " + encode(s.substr(i, end - i)) +
                               " not bound to its classifier or unit",
                           excerpt(s, i)});
        i = end;
    }
}

// Words every language writes as English does: the OK of the game's OK buttons, the game's
// name and the units of a weight.
const std::set<std::u32string>& shared_words() {
    // Entries must be in lower case, as words are folded before they are looked up here.
    static const std::set<std::u32string> words = {U"ok", U"wizzle", U"kg"};
    return words;
}

// Columns whose language is written in another script than Latin.
bool writes_another_script(std::string_view column) {
    static const std::set<std::string_view> columns = {"artext", "ctext",  "cntrtext",
                                                       "hitext", "jtext",  "kotext",
                                                       "rtext",  "thtext", "uktext"};
    return columns.count(column) > 0;
}

// Starting at 1 skips the row's opening bar; each later bar closes a cell, and text after the last
// bar is dropped. A blank cell is kept as an empty string, so "| a | | b |" gives three cells and
// the columns stay in place.
std::vector<std::string> split_cells(std::string_view row) {
    std::vector<std::string> cells;
    std::string cell;
    for (size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '|') {
            const size_t a = cell.find_first_not_of(' ');
            const size_t b = cell.find_last_not_of(' ');
            cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    return cells;
}

std::vector<std::string> split_list(const std::string& cell) {
    std::vector<std::string> items;
    size_t from = 0;
    while (from < cell.size()) {
        size_t to = cell.find(',', from);
        if (to == std::string::npos) to = cell.size();
        std::string item = cell.substr(from, to - from);
        const size_t a = item.find_first_not_of(' ');
        const size_t b = item.find_last_not_of(' ');
        // Blank items are dropped, so an empty cell gives an empty list and "a,,b" gives two
        // items. No empty form therefore reaches the glossary search, where it would match every
        // text.
        if (a != std::string::npos) items.push_back(item.substr(a, b - a + 1));
        from = to + 1;
    }
    return items;
}

std::string unquote(std::string cell) {
    // The size check leaves a lone backtick alone, which would otherwise count as both the opening
    // and the closing one.
    if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`')
        cell = cell.substr(1, cell.size() - 2);
    return cell;
}

}  // namespace

std::vector<TextFault> typography_faults(std::string_view column, std::string_view text) {
    std::vector<TextFault> out;
    const std::u32string s = decode(text);
    if (column == "ftext") french_faults(s, out);
    if (column == "rtext" || column == "uktext" || column == "potext") slavic_faults(s, out);
    if (column == "thtext") thai_faults(s, out);
    return out;
}

std::vector<TextFault> english_faults(std::string_view column, std::string_view text,
                                      std::string_view english,
                                      const std::vector<std::string>& shared_here) {
    std::vector<TextFault> out;
    if (column == "etext") return out;
    const std::u32string s = decode(text);
    // An exact copy of the English is a fault unless each of its words is shared. "LEVEL 7" is
    // reported for "level"; a text without letters, such as "10:30", passes.
    if (text == english) {
        // A copy, so that one language's additions do not leak into the static set.
        std::set<std::u32string> words = shared_words();
        // The text is cut at every non-letter before lookup, so an entry has to be a single word
        // to match.
        for (const std::string& w : shared_here) words.insert(folded(w));
        bool shared = true;
        std::u32string word;
        for (char32_t c : folded(text)) {
            if (is_letter(c)) {
                word += c;
            } else if (!word.empty()) {
                shared = shared && words.count(word) > 0;
                word.clear();
            }
        }
        // The loop closes a word at the character after it; a word that ends the text has none and
        // is checked here.
        if (!word.empty()) shared = shared && words.count(word) > 0;
        if (!shared) out.push_back({"the English text", excerpt(s, 0)});
        // Returning here gives a copied text one fault at most, rather than another for each Latin
        // word in it.
        return out;
    }
    // In a Latin-script column a single English-looking word proves nothing, so those languages
    // are checked for whole copies only.
    if (!writes_another_script(column)) return out;
    for (size_t i = 0; i < s.size();) {
        if (!(s[i] < 0x80 && is_letter(s[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < s.size() && s[end] < 0x80 && is_letter(s[end])) ++end;
        std::u32string word = s.substr(i, end - i);
        std::transform(word.begin(), word.end(), word.begin(), fold);
        // Single letters pass, and the lookup uses the folded word while the message quotes the
        // text's own spelling.
        if (word.size() > 1 && !shared_words().count(word))
            out.push_back({"English word \"" + encode(s.substr(i, end - i)) + "\"",
                           excerpt(s, i)});
        i = end;
    }
    return out;
}

std::optional<Glossary> parse_glossary(std::string_view markdown, std::string* error) {
    Glossary glossary;
    const auto fail = [&](const std::string& why) -> std::optional<Glossary> {
        if (error) *error = why;
        return std::nullopt;
    };
    bool inside = false;
    std::string column;
    size_t from = 0;
    while (from < markdown.size()) {
        size_t to = markdown.find('\n', from);
        if (to == std::string_view::npos) to = markdown.size();
        const std::string line(markdown.substr(from, to - from));
        // Moved on before the checks below, since several of them leave by `continue` and would
        // otherwise read the same line forever.
        from = to + 1;
        // A "### " heading does not match, as its third character is not a space. Any other "## "
        // heading ends the glossary, so tables in later sections are ignored.
        if (line.rfind("## ", 0) == 0) {
            inside = line == "## Glossary";
            continue;
        }
        if (!inside) continue;
        if (line.rfind("### ", 0) == 0) {
            const size_t a = line.find("(`");
            const size_t b = line.find("`)");
            if (a == std::string::npos || b == std::string::npos || b < a)
                return fail("glossary heading without its column: " + line);
            column = line.substr(a + 2, b - a - 2);
            // Creates the entry even if no rows follow, so a language with an empty table still
            // counts as present. A repeated heading for the same column adds to its earlier rows.
            glossary[column];
            continue;
        }
        // Passes over prose, the separator row and the table's header row, which is recognised by
        // its first cell "Thing".
        if (line.rfind("|", 0) != 0 || line.rfind("|---", 0) == 0 ||
            line.rfind("| Thing ", 0) == 0)
            continue;
        if (column.empty()) return fail("glossary row before any language: " + line);
        const std::vector<std::string> cells = split_cells(line);
        if (cells.size() != 4) return fail("glossary row without four cells: " + line);
        std::vector<std::string> labels = split_list(cells[3]);
        // Backticks come off after the split because each label has its own pair: "`a`, `b`"
        // becomes a and b.
        for (std::string& label : labels) label = unquote(label);
        glossary[column].push_back({cells[0], cells[1], split_list(cells[2]), labels});
    }
    if (glossary.empty()) return fail("no \"## Glossary\" with languages in it");
    return glossary;
}

std::vector<TextFault> glossary_faults(const std::vector<GlossaryTerm>& terms,
                                       std::string_view text) {
    std::vector<TextFault> out;
    // Both sides are folded and compared as substrings, so the stem "касани" is found in
    // "Касанием". Each form is reported once per text, at its first occurrence.
    const std::u32string s = folded(text);
    for (const GlossaryTerm& term : terms)
        for (const std::string& form : term.never)
            if (const size_t at = s.find(folded(form)); at != std::u32string::npos)
                out.push_back({"glossary: the " + term.thing + " is \"" + term.word +
                                   "\", never \"" + form + "\"",
                               excerpt(decode(text), at)});
    return out;
}

// Takes the first row whose thing is exactly "same as English" and splits its word cell at the
// commas, giving a list of the kind english_faults accepts as its shared words.
std::vector<std::string> shared_with_english(const std::vector<GlossaryTerm>& terms) {
    for (const GlossaryTerm& term : terms)
        if (term.thing == "same as English") return split_list(term.word);
    return {};
}

// Only case is ignored: "ДАЛЕЕ" equals "Далее", but accents and spaces still have to agree.
bool same_word(std::string_view a, std::string_view b) {
    return folded(a) == folded(b);
}

}  // namespace wz::game::test
