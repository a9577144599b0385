// Shaping without a screen: script runs get their fonts, right-to-left text comes out in visual
// order with joined letters, and wrapping, best fit and alignment place the lines.
#include "platform/backend/sdl/text_shaper.h"

#include <gtest/gtest.h>

#include <set>

namespace wz {
namespace {

class TextShaperTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        fonts_ = new FontCatalog();
        shaper_ = new TextShaper(*fonts_);
    }
    static void TearDownTestSuite() {
        delete shaper_;
        delete fonts_;
    }

    TextLayout shape(const std::string& text, const std::string& font = "sans",
                     float max_width = 1e6f, const std::string& language = "") {
        TextStyle style;
        style.font = font;
        style.font_size = 40;
        style.language = language;
        return shaper_->shape(text, style, max_width);
    }

    // The line's text as the runs hold it, left to right.
    static std::string joined(const TextLine& line) {
        std::string s;
        for (const TextRun& r : line.runs) s += r.text;
        return s;
    }

    static inline FontCatalog* fonts_ = nullptr;
    static inline TextShaper* shaper_ = nullptr;
};

TEST_F(TextShaperTest, ArabicWordIsOneRightToLeftRunWithJoinedForms) {
    const std::string word = "سلام";
    TextLayout layout = shape(word);
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].runs.size(), 1u);
    const TextRun& run = layout.lines[0].runs[0];
    EXPECT_TRUE(run.rtl);
    EXPECT_EQ(run.script, "Arab");
    EXPECT_EQ(run.face->family, "Noto Sans Arabic");
    EXPECT_TRUE(layout.rtl_paragraph);

    // Visual order: the leftmost glyph is the word's last letter.
    ASSERT_FALSE(run.glyphs.empty());
    EXPECT_GT(run.glyphs.front().cluster, run.glyphs.back().cluster);

    // Joining: the letters' glyphs in the word are not their isolated forms.
    std::set<uint32_t> isolated;
    for (const char* letter : {"س", "ل", "ا", "م"}) {
        for (const ShapedGlyph& g : shaper_->shape_run(letter, *run.face, "Arab", true, 40))
            isolated.insert(g.id);
    }
    int joined_forms = 0;
    for (const ShapedGlyph& g : run.glyphs) joined_forms += isolated.count(g.id) == 0;
    EXPECT_GE(joined_forms, 2);
}

TEST_F(TextShaperTest, DigitsInArabicKeepTheirOrderAndTheWordsReverse) {
    TextLayout layout = shape("عمري 25 سنة");
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& runs = layout.lines[0].runs;
    auto digits =
        std::find_if(runs.begin(), runs.end(), [](const TextRun& r) { return r.text == "25"; });
    ASSERT_NE(digits, runs.end()) << joined(layout.lines[0]);
    EXPECT_FALSE(digits->rtl);
    ASSERT_EQ(digits->glyphs.size(), 2u);
    EXPECT_LT(digits->glyphs[0].cluster, digits->glyphs[1].cluster);  // "2" left of "5"
    // The first word of the sentence ends up on the right.
    EXPECT_NE(runs.back().text.find("عمري"), std::string::npos);
    EXPECT_NE(runs.front().text.find("سنة"), std::string::npos);
    float pen = 0;
    for (const TextRun& r : runs) {
        EXPECT_NEAR(r.x, pen, 1e-3);
        pen += r.width;
    }
}

TEST_F(TextShaperTest, ArabicInsideLatinStaysInPlaceAndLatinGetsItsOwnFont) {
    TextLayout layout = shape("Hi مرحبا (ok)");
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& runs = layout.lines[0].runs;
    EXPECT_FALSE(layout.rtl_paragraph);
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs.front().text.rfind("Hi", 0), 0u);
    EXPECT_EQ(runs.front().face->family, "Noto Sans");
    // Noto Sans Arabic has no Latin letters or brackets: they must not land in it.
    for (const TextRun& r : runs) {
        if (r.text.find_first_of("ok()") != std::string::npos) {
            EXPECT_EQ(r.face->family, "Noto Sans") << r.text;
        }
    }
}

struct ItemCase {
    std::string text;
    std::string font;
    std::string language;
    std::string family;  // of the run holding the text's first letter
    std::string script;
};

class ScriptItems : public TextShaperTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(ScriptItems, EachScriptRunGetsItsNotoFamily) {
    const ItemCase& c = GetParam();
    TextLayout layout = shape(c.text, c.font, 1e6f, c.language);
    ASSERT_FALSE(layout.lines.empty());
    ASSERT_FALSE(layout.lines[0].runs.empty());
    const TextRun& first = layout.lines[0].runs.front();
    EXPECT_EQ(first.face->family, c.family) << c.text;
    EXPECT_EQ(first.script, c.script) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    TextShaper, ScriptItems,
    testing::Values(ItemCase{"नमस्ते", "sans", "", "Noto Sans Devanagari", "Deva"},
                    ItemCase{"สวัสดี", "sans", "", "Noto Sans Thai", "Thai"},
                    ItemCase{"Level 5", "thai", "", "Noto Sans", "Latn"},
                    ItemCase{"こんにちは", "sans", "ja", "Noto Sans CJK JP", "Hani"},
                    ItemCase{"你好", "arial", "", "Noto Sans CJK SC", "Hani"},
                    ItemCase{"你好", "sans", "zh-Hant", "Noto Sans CJK TC", "Hani"},
                    ItemCase{"안녕", "sans", "ko", "Noto Sans CJK KR", "Hani"},
                    ItemCase{"🐘", "sans", "", "Noto Color Emoji", "Zyyy"}));

TEST_F(TextShaperTest, KeysChooseWeightAndMirrorUse) {
    EXPECT_TRUE(fonts_->key_info("arial").bold);
    EXPECT_FALSE(fonts_->key_info("sans").bold);
    EXPECT_TRUE(fonts_->key_info("arabic-mirror").reads_through_mirror);
    EXPECT_EQ(fonts_->key_info("thai").primary, FontSlot::Thai);
    EXPECT_TRUE(fonts_->key_info("thai").bold);
    TextLayout bold = shape("Go", "sans-bold");
    EXPECT_TRUE(bold.lines[0].runs[0].face->bold);
    // Arabic labels are bold like every other language's UI type.
    TextLayout arabic = shape("الجوائز", "arabic-mirror");
    EXPECT_EQ(arabic.lines[0].runs[0].face->family, "Noto Sans Arabic");
    EXPECT_TRUE(arabic.lines[0].runs[0].face->bold);
}

TEST_F(TextShaperTest, DevanagariFormsConjuncts) {
    // क्ष is three code points that the font draws as one conjunct.
    TextLayout layout = shape("क्ष");
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_LT(layout.lines[0].runs[0].glyphs.size(), 3u);
}

TEST_F(TextShaperTest, EmojiSequencesStayOneGlyph) {
    TextLayout layout = shape("👨‍👩‍👧");
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].runs.size(), 1u);
    EXPECT_EQ(layout.lines[0].runs[0].glyphs.size(), 1u);
}

TEST_F(TextShaperTest, LatinWrapsAtSpacesWithinTheWidth) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    const float width = 260;
    TextLayout layout = shape(text, "sans", width);
    ASSERT_GT(layout.lines.size(), 1u);
    std::string rebuilt;
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, width + 0.5f);
        std::string s = joined(line);
        EXPECT_NE(s.front(), ' ');
        EXPECT_NE(s.back(), ' ');
        rebuilt += (rebuilt.empty() ? "" : " ") + s;
    }
    EXPECT_EQ(rebuilt, text);
    EXPECT_FALSE(layout.overflows);
    for (size_t i = 1; i < layout.lines.size(); ++i) {
        EXPECT_NEAR(layout.lines[i - 1].baseline - layout.lines[i].baseline, layout.line_pitch,
                    1e-3);
    }
}

TEST_F(TextShaperTest, CjkWrapsBetweenCharactersButNotBeforeClosingPunctuation) {
    // Sized so a plain character break would put "。" first on the second line.
    TextLayout probe = shape("你好世界");
    float char_width = probe.size.x / 4;
    TextLayout layout = shape("你好世界。再见", "sans", char_width * 4.5f);
    ASSERT_GE(layout.lines.size(), 2u);
    EXPECT_EQ(joined(layout.lines[0]), "你好世");
    EXPECT_EQ(joined(layout.lines[1]).rfind("界。", 0), 0u);
}

// Korean has spaces between words: a line ends at one, never inside a word that fits.
TEST_F(TextShaperTest, KoreanWrapsAtSpacesNotBetweenSyllables) {
    const std::set<std::string> words = {"우리는", "아무것도", "팔지", "않아요"};
    const float widest = shape("아무것도").size.x;
    TextLayout layout = shape("우리는 아무것도 팔지 않아요", "sans", widest * 1.6f);
    ASSERT_GE(layout.lines.size(), 2u);
    for (const TextLine& line : layout.lines) {
        std::string s = joined(line);
        size_t from = 0;
        while (from < s.size()) {
            size_t space = s.find(' ', from);
            if (space == std::string::npos) space = s.size();
            if (space > from) {
                EXPECT_EQ(words.count(s.substr(from, space - from)), 1u) << s;
            }
            from = space + 1;
        }
    }
}

TEST_F(TextShaperTest, ThaiBreaksKeepMarksAndVowelsOnTheirConsonant) {
    TextLayout layout = shape("สวัสดีครับยินดีต้อนรับ", "thai", 120);
    ASSERT_GT(layout.lines.size(), 1u);
    for (size_t i = 1; i < layout.lines.size(); ++i) {
        std::string s = joined(layout.lines[i]);
        // Lines start on a consonant, never a dependent sign (U+0E31, U+0E34..U+0E3A,
        // U+0E47..U+0E4E, all encoded E0 B8 B1 / E0 B8 B4.. / E0 B9 87..) or a following vowel.
        ASSERT_GE(s.size(), 3u);
        unsigned char b1 = s[1], b2 = s[2];
        uint32_t cp = 0x0E00 + (b1 == 0xB9 ? 0x40 : 0) + (b2 - 0x80);
        bool dependent = cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) ||
                         (cp >= 0x0E47 && cp <= 0x0E4E) || cp == 0x0E30 || cp == 0x0E32 ||
                         cp == 0x0E33;
        EXPECT_FALSE(dependent) << "line " << i << " starts with U+" << std::hex << cp;
    }
}

TEST_F(TextShaperTest, AWordWiderThanTheLineIsBrokenAndReported) {
    TextLayout layout = shape("Incomprehensibilities", "sans", 150);
    EXPECT_GT(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.overflows);
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 150.5f);
}

TEST_F(TextShaperTest, HardLineBreaksMakeParagraphs) {
    TextLayout layout = shape("one\ntwo\r\nthree\n\nfive");
    ASSERT_EQ(layout.lines.size(), 5u);
    EXPECT_EQ(joined(layout.lines[2]), "three");
    EXPECT_TRUE(layout.lines[3].runs.empty());
    EXPECT_TRUE(shape("").lines.empty());
}

TEST_F(TextShaperTest, BestFitShrinksUntilTheTextFits) {
    TextDraw d;
    d.text = "A question long enough to need shrinking in a small box";
    d.best_fit = true;
    d.best_fit_min = 12;
    d.best_fit_max = 60;
    d.local_rect = {0, 0, 300, 120};
    TextLayout small = shaper_->layout(d);
    EXPECT_LT(small.font_size, 60);
    EXPECT_GE(small.font_size, 12);
    EXPECT_FALSE(small.overflows);
    EXPECT_LE(small.size.y, 120.01f);
    // One pixel more would not fit.
    TextDraw bigger = d;
    bigger.best_fit_min = bigger.best_fit_max = small.font_size + 1;
    EXPECT_TRUE(shaper_->layout(bigger).overflows);

    d.local_rect = {0, 0, 2000, 1000};
    EXPECT_EQ(shaper_->layout(d).font_size, 60);
    d.local_rect = {0, 0, 10, 10};
    EXPECT_EQ(shaper_->layout(d).font_size, 12);
}

// Noto Sans Arabic's own box is 2.1 em tall; a plain Arabic word must not need that much, or
// every short Arabic label shrinks to fit its rect. Marks stacked above and below still get
// the room their ink takes, so lines never overlap.
TEST_F(TextShaperTest, AnArabicLineIsAsTallAsItsInkNeedsNotItsFontsWholeBox) {
    const float latin = shape("Play", "sans-bold").size.y;
    const TextLayout plain = shape("الجوائز", "arabic-mirror");
    ASSERT_EQ(plain.lines.size(), 1u);
    EXPECT_EQ(plain.lines[0].runs[0].face->family, "Noto Sans Arabic");
    EXPECT_NEAR(plain.size.y, latin, 0.15f * latin);

    const std::string stacked = "شُّٰ";  // shadda, damma and a dagger alif over one letter
    const TextLayout marked = shape(stacked + "\n" + stacked, "arabic-mirror");
    EXPECT_GT(marked.ascent, plain.ascent);
    EXPECT_LE(marked.ascent, 1.38f * 40);
    EXPECT_NEAR(marked.lines[1].baseline - marked.lines[0].baseline, -marked.line_pitch, 0.01f);
    EXPECT_GE(marked.line_pitch, marked.ascent + marked.descent - 0.01f);
}

struct AlignCase {
    TextAlign align;
    float x_share;  // of the free width left of the line
    int v;          // 0 top, 1 middle, 2 bottom
};

class Alignment : public TextShaperTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(Alignment, PlacesTheBlockInsideTheRect) {
    const AlignCase& c = GetParam();
    TextDraw d;
    d.text = "Wake the owl!";
    d.font_size = 40;
    d.alignment = c.align;
    d.local_rect = {-200, -100, 400, 200};
    TextLayout layout = shaper_->layout(d);
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextLine& line = layout.lines[0];
    EXPECT_NEAR(line.x, -200 + (400 - line.width) * c.x_share, 1e-3);
    float top = line.baseline + layout.ascent, bottom = line.baseline - layout.descent;
    float expected_top[] = {100, layout.size.y / 2, -100 + layout.size.y};
    EXPECT_NEAR(top, expected_top[c.v], 1e-3);
    EXPECT_NEAR(top - bottom, layout.size.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(TextShaper, Alignment,
                         testing::Values(AlignCase{TextAlign::UpperLeft, 0, 0},
                                         AlignCase{TextAlign::UpperCenter, 0.5f, 0},
                                         AlignCase{TextAlign::UpperRight, 1, 0},
                                         AlignCase{TextAlign::MiddleLeft, 0, 1},
                                         AlignCase{TextAlign::MiddleCenter, 0.5f, 1},
                                         AlignCase{TextAlign::MiddleRight, 1, 1},
                                         AlignCase{TextAlign::LowerLeft, 0, 2},
                                         AlignCase{TextAlign::LowerCenter, 0.5f, 2},
                                         AlignCase{TextAlign::LowerRight, 1, 2}));

}  // namespace
}  // namespace wz
