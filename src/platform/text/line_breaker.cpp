// ICU finds the break opportunities: its line iterator breaks Chinese between characters with
// the closing-punctuation rules and every script at spaces and hyphens. Thai words come from
// libthai's dictionary, which keeps a loanword it does not know whole (ICU cuts เลเวล "level"
// into เลเว|ล) where ICU guesses from the words around it. ICU's phrase iterator ("lw=phrase")
// groups Japanese into phrases. The phrase iterator alone still cuts inflected verbs (見|つけて,
// 落とし|ちゃおう) and misses some particles, so a Japanese line ends after punctuation, after a
// particle standing as a word of its own, or at a phrase boundary where kana meets kanji,
// katakana or a number. Everything else ICU allows inside Japanese is kept as a fallback for a
// phrase wider than the line.
#include "platform/text/line_breaker.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace wz {
namespace {

constexpr uint32_t kZeroWidthSpace = 0x200B;
constexpr uint32_t kNoBreakSpace = 0x00A0;
constexpr uint32_t kZeroWidthJoiner = 0x200D;
constexpr uint32_t kProlongedSoundMark = 0x30FC;
// Rounding in summed advances must not push a line that exactly fits onto two lines.
constexpr float kFitEpsilon = 0.01f;
// A line with fewer letters than this after a longer one reads as a word left behind.
constexpr size_t kShortLineLetters = 4;

UScriptCode script_of(uint32_t cp) {
    UErrorCode status = U_ZERO_ERROR;
    UScriptCode s = uscript_getScript(UChar32(cp), &status);
    return U_FAILURE(status) ? USCRIPT_COMMON : s;
}

bool is_kana(uint32_t cp) {
    UScriptCode s = script_of(cp);
    return s == USCRIPT_HIRAGANA || s == USCRIPT_KATAKANA || cp == kProlongedSoundMark;
}

// The classes whose meeting starts a new Japanese word.
enum class JaClass { Hiragana, Katakana, Kanji, Other };

JaClass ja_class(uint32_t cp) {
    if (cp == kProlongedSoundMark) return JaClass::Katakana;
    switch (script_of(cp)) {
        case USCRIPT_HIRAGANA:
            return JaClass::Hiragana;
        case USCRIPT_KATAKANA:
            return JaClass::Katakana;
        case USCRIPT_HAN:
            return JaClass::Kanji;
        default:
            return JaClass::Other;
    }
}

bool is_japanese_letter(uint32_t cp) {
    return ja_class(cp) != JaClass::Other;
}

bool is_punctuation(uint32_t cp) {
    switch (u_charType(UChar32(cp))) {
        case U_DASH_PUNCTUATION:
        case U_START_PUNCTUATION:
        case U_END_PUNCTUATION:
        case U_CONNECTOR_PUNCTUATION:
        case U_OTHER_PUNCTUATION:
        case U_INITIAL_PUNCTUATION:
        case U_FINAL_PUNCTUATION:
        case U_MATH_SYMBOL:
            return true;
        default:
            return false;
    }
}

// One-character particles that end a phrase when they stand as a word of their own.
bool is_particle(uint32_t cp) {
    static constexpr std::u32string_view kParticles = U"はがをにでへもとや";
    return kParticles.find(char32_t(cp)) != std::u32string_view::npos;
}

bool is_mark(uint32_t cp) {
    switch (u_charType(UChar32(cp))) {
        case U_NON_SPACING_MARK:
        case U_COMBINING_SPACING_MARK:
        case U_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

bool is_emoji_continuation(uint32_t cp) {
    return cp == kZeroWidthJoiner || cp == 0xFE0F || cp == 0x20E3 ||
           (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F);
}

// Where a word wider than the line is cut, it is not cut between a letter and what belongs to it.
bool glued_to_previous(uint32_t prev, uint32_t cp) {
    bool thai_following_vowel = cp == 0x0E30 || cp == 0x0E32 || cp == 0x0E33 || cp == 0x0E45;
    bool thai_leading_vowel = prev >= 0x0E40 && prev <= 0x0E44;
    return is_mark(cp) || is_emoji_continuation(cp) || prev == kZeroWidthJoiner ||
           thai_following_vowel || thai_leading_vowel;
}

enum class Iterator { Line, Word };

// Creating an ICU iterator loads its rules and dictionaries; each thread keeps one per locale.
icu::BreakIterator* iterator_for(const std::string& locale, Iterator kind) {
    thread_local std::map<std::pair<std::string, Iterator>, std::unique_ptr<icu::BreakIterator>>
        cache;
    auto& slot = cache[{locale, kind}];
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale loc(locale.c_str());
        slot.reset(kind == Iterator::Line ? icu::BreakIterator::createLineInstance(loc, status)
                                          : icu::BreakIterator::createWordInstance(loc, status));
        if (U_FAILURE(status)) slot.reset();
    }
    return slot.get();
}

// The paragraph in UTF-16 for ICU, with the code point each UTF-16 index starts.
struct Utf16 {
    icu::UnicodeString text;
    std::vector<uint32_t> cp_at;  // per UTF-16 index, plus one past the end
};

Utf16 to_utf16(std::span<const uint32_t> cps) {
    Utf16 u;
    for (size_t i = 0; i < cps.size(); ++i) {
        uint32_t cp = cps[i] > 0x10FFFF ? 0xFFFD : cps[i];
        int32_t before = u.text.length();
        u.text.append(UChar32(cp));
        u.cp_at.insert(u.cp_at.end(), size_t(u.text.length() - before), uint32_t(i));
    }
    u.cp_at.push_back(uint32_t(cps.size()));
    return u;
}

// Marks each inner boundary the iterator finds; false when there is no iterator.
bool boundaries(const Utf16& u, const std::string& locale, Iterator kind, std::vector<bool>& at) {
    icu::BreakIterator* it = iterator_for(locale, kind);
    at.assign(u.cp_at.size(), false);
    if (!it) return false;
    it->setText(u.text);
    for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next()) {
        if (p > 0 && p < u.text.length()) at[u.cp_at[size_t(p)]] = true;
    }
    return true;
}

// ICU's locale id for a BCP 47 tag: "zh-Hant" → "zh_Hant".
std::string icu_locale(std::string_view language) {
    std::string id(language);
    for (char& c : id)
        if (c == '-') c = '_';
    return id;
}

void keep_japanese_phrases(std::span<const uint32_t> cps, const Utf16& u,
                           std::vector<LineBreak>& breaks) {
    std::vector<bool> phrase, word;
    if (!boundaries(u, "ja@lw=phrase", Iterator::Line, phrase)) return;
    boundaries(u, "ja", Iterator::Word, word);
    for (size_t i = 1; i < cps.size(); ++i) {
        if (breaks[i] != LineBreak::Allowed) continue;
        uint32_t prev = cps[i - 1], cp = cps[i];
        if (!is_japanese_letter(prev) && !is_japanese_letter(cp)) continue;
        if (is_line_space(prev) || prev == kZeroWidthSpace || is_punctuation(prev)) continue;
        JaClass a = ja_class(prev), b = ja_class(cp);
        bool new_word = a != b && b != JaClass::Hiragana;
        bool after_particle = a == JaClass::Hiragana && is_particle(prev) &&
                              (word.empty() || (word[i] && (i == 1 || word[i - 1])));
        if (!((phrase[i] && new_word) || after_particle)) breaks[i] = LineBreak::Fallback;
    }
}

bool is_thai(uint32_t cp) {
    return cp >= 0x0E01 && cp <= 0x0E5B;
}

// Compounds that libthai's dictionary (and ICU's) holds as two words, but that a Thai reader
// takes as one: the sides and places, ข้าง|นอก "outside" and the like. Cut at the line's end
// they read as "side … out". Each is kept whole only where the dictionary's words line up with
// it, so ข้าง|หน้าต่าง "beside the window" still breaks after ข้าง.
constexpr std::u32string_view kThaiCompounds[] = {
    U"ข้างนอก", U"ข้างใน",  U"ข้างบน", U"ข้างล่าง", U"ข้างหน้า", U"ข้างหลัง", U"ข้างขวา",
    U"ข้างซ้าย", U"ด้านนอก", U"ด้านใน", U"ด้านบน",  U"ด้านล่าง", U"ด้านหน้า", U"ด้านหลัง",
};

// Inside one stretch of Thai [lo, hi) whose word breaks are set: a compound that starts and
// ends on word boundaries loses the breaks inside it.
void keep_thai_compounds(std::span<const uint32_t> cps, size_t lo, size_t hi,
                         std::vector<LineBreak>& breaks) {
    auto boundary = [&](size_t i) { return i == lo || i == hi || breaks[i] == LineBreak::Allowed; };
    for (size_t i = lo; i < hi; ++i) {
        if (!boundary(i)) continue;
        for (std::u32string_view compound : kThaiCompounds) {
            const size_t end = i + compound.size();
            if (end > hi || !boundary(end)) continue;
            if (!std::equal(compound.begin(), compound.end(), cps.begin() + i)) continue;
            for (size_t k = i + 1; k < end; ++k) breaks[k] = LineBreak::Never;
        }
    }
}

// Each stretch of Thai letters breaks between the words libthai's dictionary finds there.
void break_thai_words(std::span<const uint32_t> cps, std::vector<LineBreak>& breaks) {
    struct Deleter {
        void operator()(ThBrk* b) const { th_brk_delete(b); }
    };
    // The dictionary takes tens of millions of instructions to load, so only Thai text loads it.
    if (std::none_of(cps.begin(), cps.end(), is_thai)) return;
    thread_local std::unique_ptr<ThBrk, Deleter> brk(th_brk_new(nullptr));
    if (!brk) return;
    for (size_t lo = 0; lo < cps.size();) {
        if (!is_thai(cps[lo])) {
            ++lo;
            continue;
        }
        size_t hi = lo;
        while (hi < cps.size() && is_thai(cps[hi])) ++hi;
        std::vector<thwchar_t> word(cps.begin() + lo, cps.begin() + hi);
        word.push_back(0);
        std::vector<int> at(hi - lo);
        int found = th_brk_wc_find_breaks(brk.get(), word.data(), at.data(), at.size());
        for (size_t i = lo + 1; i < hi; ++i) breaks[i] = LineBreak::Never;
        for (int k = 0; k < found; ++k) {
            if (at[k] > 0 && size_t(at[k]) < hi - lo)
                breaks[lo + size_t(at[k])] = LineBreak::Allowed;
        }
        keep_thai_compounds(cps, lo, hi, breaks);
        lo = hi;
    }
}

// Letters and digits in [begin, end): what a reader sees as the line's words.
size_t letters(std::span<const uint32_t> cps, size_t begin, size_t end) {
    size_t n = 0;
    for (size_t i = begin; i < end; ++i) n += u_isalnum(UChar32(cps[i])) ? 1 : 0;
    return n;
}

float visible_width(std::span<const uint32_t> cps, std::span<const float> advances, size_t begin,
                    size_t end) {
    while (end > begin && is_line_space(cps[end - 1])) --end;
    float w = 0;
    for (size_t i = begin; i < end; ++i) w += advances[i];
    return w;
}

// Spaces that part words, the no-break one included: words bound by it still read as two.
bool parts_words(uint32_t cp) {
    return is_line_space(cp) || cp == kNoBreakSpace;
}

// One word set off by a space from the line before, with no space inside it: in a script that
// spaces its words, a last line like that reads as left behind whatever its length.
bool lone_spaced_word(std::span<const uint32_t> cps, const LineSpan& last) {
    if (last.begin == 0 || !is_line_space(cps[last.begin - 1])) return false;
    size_t end = last.end;
    while (end > last.begin && is_line_space(cps[end - 1])) --end;
    for (size_t i = last.begin; i < end; ++i)
        if (parts_words(cps[i])) return false;
    return true;
}

// A last line of one short word, or of one word alone after a space, reads as left behind: the
// line before gives it its last words where they fit beside it. A lone word takes whole words,
// from a space back, so a script that runs its words together is never cut anew.
void keep_company_for_a_short_last_line(std::span<const uint32_t> cps,
                                        std::span<const LineBreak> breaks,
                                        std::span<const float> advances, float max_width,
                                        std::vector<LineSpan>& lines) {
    if (lines.size() < 2) return;
    LineSpan& before = lines[lines.size() - 2];
    LineSpan& last = lines.back();
    const bool short_line = letters(cps, last.begin, last.end) < kShortLineLetters;
    const bool lone_word = lone_spaced_word(cps, last);
    if (!short_line && !lone_word) return;
    for (size_t b = before.end - 1; b > before.begin; --b) {
        if (breaks[b] != LineBreak::Allowed) continue;
        if (visible_width(cps, advances, b, last.end) > max_width + kFitEpsilon) return;
        if (letters(cps, before.begin, b) == 0) return;
        if (letters(cps, b, last.end) < kShortLineLetters) continue;
        if (lone_word && !is_line_space(cps[b - 1])) continue;
        before.end = b;
        last.begin = b;
        return;
    }
}

}  // namespace

bool is_line_space(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A);
}

std::vector<LineBreak> find_line_breaks(std::span<const uint32_t> cps, std::string_view language) {
    std::vector<LineBreak> breaks(cps.size(), LineBreak::Never);
    if (cps.size() < 2) return breaks;
    bool japanese = language.substr(0, 2) == "ja";
    for (uint32_t cp : cps) japanese = japanese || is_kana(cp);

    Utf16 u = to_utf16(cps);
    std::vector<bool> line;
    // Japanese with the strict rules: no line starts with a small kana or a prolonged sound.
    std::string locale = japanese ? "ja@lw=strict" : icu_locale(language);
    if (!boundaries(u, locale, Iterator::Line, line)) boundaries(u, "", Iterator::Line, line);
    for (size_t i = 1; i < cps.size(); ++i) {
        if (line[i]) breaks[i] = LineBreak::Allowed;
    }
    // Korean puts spaces between its words, and a word split across lines reads as a mistake
    // there, so Hangul keeps its words whole (a word wider than the line is still cut).
    for (size_t i = 1; i < cps.size(); ++i) {
        if (script_of(cps[i - 1]) == USCRIPT_HANGUL && script_of(cps[i]) == USCRIPT_HANGUL) {
            breaks[i] = LineBreak::Never;
        }
    }
    break_thai_words(cps, breaks);
    if (japanese) keep_japanese_phrases(cps, u, breaks);
    return breaks;
}

std::vector<LineSpan> fit_lines(std::span<const uint32_t> cps, std::span<const LineBreak> breaks,
                                std::span<const float> advances, float max_width, bool wrap,
                                bool& overflows) {
    size_t n = cps.size();
    if (n == 0) return {LineSpan{}};
    std::vector<LineSpan> lines;
    size_t start = 0;
    while (start < n) {
        float width = 0, visible_width = 0;
        size_t last_break = start, last_fallback = start, end = n;
        for (size_t i = start; i < n; ++i) {
            if (i > start && breaks[i] == LineBreak::Allowed) last_break = i;
            if (i > start && breaks[i] == LineBreak::Fallback) last_fallback = i;
            float next = width + advances[i];
            bool space = is_line_space(cps[i]);
            if (wrap && i > start && !space && next > max_width + kFitEpsilon) {
                if (last_break > start) {
                    end = last_break;
                } else if (last_fallback > start) {
                    end = last_fallback;
                } else {
                    end = i;
                    while (end > start + 1 && glued_to_previous(cps[end - 1], cps[end])) --end;
                    overflows = true;
                }
                break;
            }
            width = next;
            if (!space) visible_width = width;
        }
        if (end == n && visible_width > max_width + kFitEpsilon) overflows = true;
        lines.push_back({start, end});
        start = end;
    }
    if (wrap) keep_company_for_a_short_last_line(cps, breaks, advances, max_width, lines);
    return lines;
}

}  // namespace wz
