// ICU's and libthai's answers from the browser's Intl (see unicode/icu_web.h and thai/thbrk.h).
// Character facts are asked once per code point and kept, since the line breaker asks for the
// same few hundred characters over and over.
#include <unicode/icu_web.h>
#include <thai/thbrk.h>

#include <cstdlib>
#include <unordered_map>

#include "platform/text/utf8.h"

extern "C" {
// From the page's JavaScript library (wizzle_services.js).
int wz_js_script_of(int cp);
int wz_js_char_type(int cp);
// Boundaries of `units` (UTF-16) as a line or word iterator of the locale finds them, written
// to `out` (at most `cap`); returns how many there are.
int wz_js_breaks(const char* tag, int line, const char16_t* units, int length, int* out, int cap);
// The short (or other style's) time at `ms`, in `zone` or the device's own, as UTF-8.
int wz_js_format_time(const char* tag, int style, const char* zone, double ms, char* out, int cap);
}

namespace {

// Calls ask only on a miss. Presence is tested with find and not by value, so an answer of 0 is
// remembered too.
template <class Ask>
int remembered(std::unordered_map<int32_t, int>& memo, UChar32 cp, Ask ask) {
    auto it = memo.find(cp);
    if (it != memo.end()) return it->second;
    return memo[cp] = ask(cp);
}

// A text of n units has at most n + 1 boundaries, counting both ends, so "ab" gets room for 3. The
// returned count is clamped to that room, and a negative one gives an empty list.
std::vector<int32_t> breaks_of(const std::string& tag, bool line, const std::u16string& units) {
    std::vector<int32_t> out(units.size() + 1);
    const int n = wz_js_breaks(tag.c_str(), line ? 1 : 0, units.data(), int(units.size()),
                               out.data(), int(out.size()));
    out.resize(size_t(std::max(0, std::min(n, int(out.size())))));
    return out;
}

}  // namespace

// Keeps a memo apart from u_charType's, since both are keyed by code point alone. status may be
// null, and is written only for a value outside Unicode's range.
UScriptCode uscript_getScript(UChar32 cp, UErrorCode* status) {
    static std::unordered_map<int32_t, int> memo;
    if (cp < 0 || cp > 0x10FFFF) {
        if (status) *status = U_ILLEGAL_ARGUMENT_ERROR;
        return USCRIPT_INVALID_CODE;
    }
    return UScriptCode(remembered(memo, cp, wz_js_script_of));
}

int8_t u_charType(UChar32 cp) {
    static std::unordered_map<int32_t, int> memo;
    if (cp < 0 || cp > 0x10FFFF) return U_UNASSIGNED;
    return int8_t(remembered(memo, cp, wz_js_char_type));
}

// The letter categories are numbered 1 to 5 without a gap, so one range test covers them. Letter
// numbers (10) and other numbers (11) do not count as digits. An invalid code point is unassigned,
// hence false.
bool u_isalnum(UChar32 cp) {
    const int8_t t = u_charType(cp);
    return (t >= U_UPPERCASE_LETTER && t <= U_OTHER_LETTER) || t == U_DECIMAL_DIGIT_NUMBER;
}

namespace icu {

UnicodeString& UnicodeString::append(UChar32 cp) {
    // Surrogates and values outside Unicode become the replacement character, so append never
    // writes half a pair.
    if (cp < 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x10000) {
        units_ += char16_t(cp);
    } else {
        // Splits the 20 bits left after the subtraction into two halves of 10. U+1F600 leaves
        // 0xF600, whose upper bits 0x3D give 0xD83D and lower bits 0x200 give 0xDE00.
        cp -= 0x10000;
        units_ += char16_t(0xD800 + (cp >> 10));
        units_ += char16_t(0xDC00 + (cp & 0x3FF));
    }
    return *this;
}

UnicodeString& UnicodeString::findAndReplace(const UnicodeString& from, const UnicodeString& to) {
    // An empty pattern matches at any position, so the loop below would never end.
    if (from.units_.empty()) return *this;
    // The search resumes behind the inserted text, so replacing "a" with "aa" does not find its
    // own output again.
    for (size_t at = units_.find(from.units_); at != std::u16string::npos;
         at = units_.find(from.units_, at + to.units_.size()))
        units_.replace(at, from.units_.size(), to.units_);
    return *this;
}

// Adds to whatever out already holds; it is not cleared first.
std::string& UnicodeString::toUTF8String(std::string& out) const {
    for (size_t i = 0; i < units_.size(); ++i) {
        uint32_t u = units_[i];
        // A high surrogate followed by a low one is joined into one code point: 0xD83D, 0xDE00
        // gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra ++i skips the second half. A
        // surrogate without its partner becomes U+FFFD.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units_.size() && units_[i + 1] >= 0xDC00 &&
            units_[i + 1] < 0xE000) {
            u = 0x10000 + ((u - 0xD800) << 10) + (units_[i + 1] - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            u = 0xFFFD;
        }
        wz::append_utf8(out, u);
    }
    return out;
}

UnicodeString UnicodeString::fromUTF8(const std::string& utf8) {
    UnicodeString s;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes follow, and the line below keeps its payload bits.
        // For C3 A9, one byte follows: 3 shifted left by 6, combined with 0x29, gives U+00E9.
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        size_t j = i + 1;
        // The size test keeps the loop inside the string when the text ends in the middle of a
        // character.
        for (int k = 0; k < extra && j < utf8.size(); ++k, ++j)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
        s.append(UChar32(cp));
        i = j;
    }
    return s;
}

void Locale::setKeywordValue(const char* key, const char* value, UErrorCode& status) {
    if (!key || !value) {
        status = U_ILLEGAL_ARGUMENT_ERROR;
        return;
    }
    keywords_.emplace_back(key, value);
}

std::string Locale::bcp47() const {
    // "zh_Hant@lw=phrase" → "zh-Hant-u-lw-phrase"; ICU's long keyword names become their
    // two-letter Unicode extension keys.
    std::string base = id_, tag;
    // A copy, because keywords written in the id are added to it below and the method is const.
    std::vector<std::pair<std::string, std::string>> keys = keywords_;
    if (size_t at = base.find('@'); at != std::string::npos) {
        std::string rest = base.substr(at + 1);
        base.resize(at);
        for (size_t from = 0; from <= rest.size();) {
            size_t semi = rest.find(';', from);
            std::string kv = rest.substr(from, semi == std::string::npos ? std::string::npos : semi - from);
            // A piece without "=" is skipped. The pairs from the id come after those given to
            // setKeywordValue.
            if (size_t eq = kv.find('='); eq != std::string::npos) keys.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
            if (semi == std::string::npos) break;
            from = semi + 1;
        }
    }
    for (char c : base) tag += c == '_' ? '-' : c;
    // "und" is BCP 47's tag for an undetermined language; the extension needs something in front
    // of it, as in "und-u-lw-phrase".
    if (tag.empty()) tag = "und";
    if (!keys.empty()) {
        tag += "-u";
        // "numbers" is the one long name translated here, so "numbers=thai" becomes "-nu-thai";
        // any other key passes through as written.
        for (const auto& [k, v] : keys) tag += "-" + std::string(k == "numbers" ? "nu" : k) + "-" + v;
    }
    return tag;
}

// The caller owns the iterator, and status is left as it was. There are no boundaries until
// setText is called.
BreakIterator* BreakIterator::createLineInstance(const Locale& where, UErrorCode& status) {
    return new BreakIterator(where.bcp47(), true);
}

BreakIterator* BreakIterator::createWordInstance(const Locale& where, UErrorCode& status) {
    return new BreakIterator(where.bcp47(), false);
}

// Finds all the boundaries at once and rewinds, so next only walks a list and the text need not
// outlive this call.
void BreakIterator::setText(const UnicodeString& text) {
    boundaries_ = breaks_of(tag_, line_, text.units());
    at_ = 0;
}

// Gives DONE again on further calls after the end, and also before any setText.
int32_t BreakIterator::next() {
    return at_ < boundaries_.size() ? boundaries_[at_++] : DONE;
}

DateFormat* DateFormat::createTimeInstance(EStyle style, const Locale& where) {
    return new DateFormat(style, where.bcp47());
}

UnicodeString& DateFormat::format(double when, UnicodeString& out) const {
    char text[128];
    const int n = wz_js_format_time(tag_.c_str(), int(style_), zone_ ? zone_->id().c_str() : "",
                                    when, text, int(sizeof text));
    // Replaces what out held. The count is kept between 0 and 127, so a returned 200 cannot make
    // the string read past the buffer.
    out = UnicodeString::fromUTF8(std::string(text, size_t(std::max(0, std::min(n, int(sizeof text) - 1)))));
    return out;
}

}  // namespace icu

// libthai: a breaker holds nothing of its own here; the browser keeps its dictionary.
struct ThBrk {};

ThBrk* th_brk_new(const char*) {
    return new ThBrk;
}

void th_brk_delete(ThBrk* brk) {
    delete brk;
}

// The browser counts UTF-16 units while the caller counts characters, so positions are mapped
// back. If the first of three characters needs two units, the map is 0, 0, 1, 2, 3, and a break at
// unit 3 is reported as character 2.
int th_brk_wc_find_breaks(ThBrk* brk, const thwchar_t* s, int* pos, size_t n) {
    if (!brk || !s || !pos) return 0;
    icu::UnicodeString text;
    std::vector<int32_t> unit_to_char;  // UTF-16 index → character index
    int32_t chars = 0;
    for (const thwchar_t* p = s; *p; ++p, ++chars) {
        const int32_t before = text.length();
        text.append(UChar32(*p));
        unit_to_char.insert(unit_to_char.end(), size_t(text.length() - before), chars);
    }
    unit_to_char.push_back(chars);
    int found = 0;
    for (int32_t b : breaks_of("th", false, text.units())) {
        // Both ends of the text are boundaries too, but not breaks inside the word. Once n
        // positions are written, the rest are passed over.
        if (b <= 0 || b >= text.length() || size_t(found) >= n) continue;
        pos[found++] = unit_to_char[size_t(b)];
    }
    return found;
}
