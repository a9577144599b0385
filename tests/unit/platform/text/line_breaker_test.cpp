// Where lines break, by script: the words and phrases players saw cut in two stay whole at
// every width they fit, Japanese falls back to a character break only for a phrase wider than
// the line, and the closing-punctuation rules hold.
#include "platform/text/line_breaker.h"
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace wz {
namespace {

// Texts are broken into lines at a given width, and the lines are compared with expected ones or
// searched for words that must stay whole. UTF-8 is decoded to code points, find_line_breaks marks
// where a break may fall, fit_lines chooses the spans, and each span is encoded back to UTF-8. One
// suite tries a whole range of widths for each text, the other pins the exact lines at one width.
// Both go through break_at, where each code point is one unit wide, so widths can be counted by
// hand.
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte. For ゆ, bytes E3 82 86, the length is 3
        // and the mask 0x0F, which leaves 3; adding six bits from each following byte gives 0xC2
        // and then 0x3086. The input has to be well-formed UTF-8.
        uint32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(char32_t(cp));
        i += len;
    }
    return out;
}

std::string encode(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) append_utf8(out, cp);
    return out;
}

std::vector<uint32_t> cps_of(const std::string& s) {
    std::u32string u = decode(s);
    return {u.begin(), u.end()};
}

// The text broken into lines `width` characters wide, every character one unit.
struct Broken {
    std::vector<std::string> lines;
    // Filled in by fit_lines. The cases below expect true when a Korean or Thai word is wider than
    // the line, and false when a long Japanese phrase is cut between characters.
    bool overflows = false;
};

Broken break_at(const std::string& text, const std::string& language, float width) {
    std::vector<uint32_t> cps = cps_of(text);
    std::vector<LineBreak> breaks = find_line_breaks(cps, language);
    std::vector<float> advances(cps.size(), 1.0f);
    Broken b;
    for (LineSpan span : fit_lines(cps, breaks, advances, width, true, b.overflows)) {
        // A span is half-open: end is the index after its last character. Spaces at a line's end
        // stay in the span, so expected lines must include them.
        b.lines.push_back(encode(std::u32string(cps.begin() + span.begin, cps.begin() + span.end)));
    }
    return b;
}

// Puts the lines into one string for failure messages, with a bar after each so that trailing
// spaces show.
std::string joined(const Broken& b) {
    std::string s;
    for (const std::string& line : b.lines) s += line + " | ";
    return s;
}

struct WholeCase {
    const char* where;
    const char* language;
    const char* text;
    std::vector<const char*> whole;  // words or phrases no line may cut
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const WholeCase& c, std::ostream* os) {
    *os << c.where;
}

class KeepsWordsWhole : public testing::TestWithParam<WholeCase> {};

// At every width from the widest kept word up to the whole text, no kept word is cut: the
// line ends before it or after it.
TEST_P(KeepsWordsWhole, AtEveryWidthTheWordFits) {
    const WholeCase& c = GetParam();
    const std::u32string text = decode(c.text);
    size_t widest = 0;
    for (const char* w : c.whole) {
        // Guards the table itself: a kept word with a typing error would otherwise be reported as
        // cut at every width.
        ASSERT_NE(text.find(decode(w)), std::u32string::npos) << w;
        widest = std::max(widest, decode(w).size());
    }
    for (size_t width = widest; width <= text.size(); ++width) {
        Broken b = break_at(c.text, c.language, float(width));
        for (const char* w : c.whole) {
            bool whole = false;
            // A word counts as whole if some line contains all of its bytes. UTF-8 cannot match
            // from the middle of a character, so comparing encoded text is enough.
            for (const std::string& line : b.lines) whole = whole || line.find(w) != std::string::npos;
            EXPECT_TRUE(whole) << c.where << " at " << width << " cuts " << w << ": " << joined(b);
        }
    }
}

// The kept entries may include punctuation or a number with the words after it, as in "10回ほめてから、",
// which must then move to the next line as one piece. Tests are named by index because GoogleTest
// does not accept the spaces in the descriptions as part of a test name.
INSTANTIATE_TEST_SUITE_P(
    FoundCut, KeepsWordsWhole,
    testing::Values(
        WholeCase{"Thai level 7", "th", "เขย่าหน่อย: กล่องไหนมีของที่ไม่เหมือนใคร?",
                  {"เขย่า", "หน่อย", "กล่อง", "เหมือน", "ใคร"}},
        WholeCase{"Thai level 8", "th", "อุ๊ย ป๊อปอัป! ผ่านมันไปให้ได้เพื่อจบเลเวลนี้",
                  {"ผ่าน", "เพื่อ", "เลเวล"}},
        WholeCase{"Thai level 14", "th", "หน้าต่างเป็นฝ้าไปหมด ใครอยู่ข้างนอกนะ?",
                  {"หน้าต่าง", "ข้างนอก", "อยู่"}},
        WholeCase{"Thai level 14 pass", "th", "โป๊ก! ข้างนอกไม่มีรูให้หลบแล้ว", {"ข้างนอก", "หลบ"}},
        WholeCase{"Thai level 1 hint", "th", "นึกถึงสัตว์ตัวจริงสิ ช้างชนะเสมอ ต่อให้วาดตัวเล็กแค่ไหนก็ตาม",
                  {"สัตว์", "จริง", "ช้าง", "ชนะ", "เสมอ", "เล็ก", "แค่", "ไหน"}},
        WholeCase{"Thai level 31 hint", "th",
                  "ตัวนับข้ามไปหนึ่งครั้ง นับปรบมือให้ครบสิบครั้งเอง แล้วแตะ OK",
                  {"ข้าม", "หนึ่ง", "ครั้ง", "ปรบมือ", "แล้ว"}},
        WholeCase{"Japanese level 7", "ja", "ゆさぶってみよう：中身がちがう箱はどれ？",
                  {"ゆさぶってみよう：", "ちがう", "どれ？"}},
        WholeCase{"Japanese level 20", "ja", "ランプの電球がなくなっちゃった。どこにある？",
                  {"なくなっちゃった。", "どこに"}},
        WholeCase{"Japanese level 31", "ja", "子犬をちょうど10回ほめてから、OKをタップ！",
                  {"ちょうど", "10回ほめてから、", "タップ！"}},
        WholeCase{"Japanese level 39", "ja", "レモンの木に妖精がかくれているよ。見つけて！",
                  {"レモンの", "かくれているよ。", "見つけて！"}},
        WholeCase{"Japanese level 39 hint", "ja", "スマホを思いきりふって、落としちゃおう。",
                  {"スマホを", "落としちゃおう。"}},
        WholeCase{"Japanese without a language tag", "", "中身がちがう箱はどれ？", {"ちがう"}},
        WholeCase{"Korean words", "ko", "우리는 아무것도 팔지 않아요", {"우리는", "아무것도", "않아요"}},
        WholeCase{"French no-break spaces", "fr", "Quel est le plus gros animal\u00A0?",
                  {"animal\u00A0?"}}),
    [](const testing::TestParamInfo<WholeCase>& info) { return "case" + std::to_string(info.index); });

struct LinesCase {
    const char* where;
    const char* language;
    const char* text;
    float width;
    std::vector<std::string> lines;
    bool overflows;
};

void PrintTo(const LinesCase& c, std::ostream* os) {
    *os << c.where;
}

class BreaksInto : public testing::TestWithParam<LinesCase> {};

TEST_P(BreaksInto, TheseLines) {
    const LinesCase& c = GetParam();
    Broken b = break_at(c.text, c.language, c.width);
    // Compares the complete list, so a missing line, an extra one or a lost trailing space fails
    // as well.
    EXPECT_EQ(b.lines, c.lines) << c.where << ": " << joined(b);
    EXPECT_EQ(b.overflows, c.overflows) << c.where;
}

// Some lines end earlier than the width demands. In the Chinese case 你好世界 would fill all 4 units,
// but then 。 would start the next line, so 界 moves down with it. In "Can you find the head?" the
// first 17 units would fit into 18, but "head?" would be left alone, so "the" joins it.
INSTANTIATE_TEST_SUITE_P(
    Rules, BreaksInto,
    testing::Values(
        // A phrase wider than the line is cut between characters, not reported as too wide.
        LinesCase{"a Japanese phrase wider than the line", "ja", "なくなっちゃった。", 4,
                  {"なくなっ", "ちゃっ", "た。"}, false},
        // Kinsoku: no line starts with a small kana, a prolonged sound or closing punctuation.
        LinesCase{"kinsoku", "ja", "ブラックホールに", 3, {"ブラッ", "クホー", "ルに"}, false},
        LinesCase{"a marked break inside a Japanese phrase", "ja", "電球がなくな\u200Bっちゃった", 7,
                  {"電球がなくな\u200B", "っちゃった"}, false},
        LinesCase{"Chinese between characters", "zh", "你好世界。再见", 4, {"你好世", "界。再见"}, false},
        LinesCase{"Latin at spaces and hyphens", "en", "a well-known fact", 7,
                  {"a well-", "known ", "fact"}, false},
        LinesCase{"a Japanese line after a particle", "ja", "電球がなくなっちゃった", 9,
                  {"電球が", "なくなっちゃった"}, false},
        LinesCase{"a Korean word wider than the line", "ko", "아무것도", 3, {"아무것", "도"}, true},
        LinesCase{"a Thai word wider than the line keeps its vowels", "th", "เหมือน", 2,
                  {"เห", "มื", "อน"}, true},
        LinesCase{"a short last word keeps company", "en", "how many hairs on his cap?", 22,
                  {"how many hairs on ", "his cap?"}, false},
        LinesCase{"a lone last word of any length keeps company", "en", "Can you find the head?",
                  18, {"Can you find ", "the head?"}, false},
        LinesCase{"words bound by a no-break space are two", "en", "Try it once\u00A0again.", 12,
                  {"Try it ", "once\u00A0again."}, false},
        // ข้างหน้า "in front" is kept whole, but not where หน้า is the start of หน้าต่าง "window".
        LinesCase{"Thai beside the window", "th", "อยู่ข้างหน้าต่าง", 8, {"อยู่ข้าง", "หน้าต่าง"},
                  false},
        LinesCase{"Thai in front", "th", "อยู่ข้างหน้าบ้าน", 12, {"อยู่", "ข้างหน้าบ้าน"}, false},
        LinesCase{"Thai between dictionary words", "th", "ผ่านมันไปให้ได้เพื่อจบเลเวลนี้", 12,
                  {"ผ่านมันไปให้", "ได้เพื่อจบ", "เลเวลนี้"}, false}),
    [](const testing::TestParamInfo<LinesCase>& info) { return "case" + std::to_string(info.index); });

TEST(LineBreaks, ShortTextsHaveNone) {
    EXPECT_TRUE(find_line_breaks({}, "en").empty());
    std::vector<uint32_t> one = {'a'};
    // There is one entry per character, and a single character has no place to break, so its entry
    // is Never.
    EXPECT_EQ(find_line_breaks(one, "th"), std::vector<LineBreak>{LineBreak::Never});
    bool overflows = false;
    // Empty text still gives one line, so callers can count on at least one span.
    EXPECT_EQ(fit_lines({}, {}, {}, 10, true, overflows).size(), 1u);
}

}  // namespace
}  // namespace wz
