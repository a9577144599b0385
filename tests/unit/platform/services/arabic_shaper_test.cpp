// The Arabic shaper: joined forms chosen by neighbours, in logical order, and a shaped line that
// the real text engine shows exactly as it shows the plain one, upright and through the mirror.
#include "platform/services/arabic_shaper.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend/sdl/sdl_offscreen.h"
#include "platform/backend/sdl/text_shaper.h"

namespace wz {
namespace {

// UTF-8 of a list of code points, so expectations can name the forms they mean.
std::string cps(std::u32string_view points) {
    std::string out;
    for (char32_t cp : points) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

TEST(ArabicShaper, LettersTakeTheFormTheirNeighboursCallFor) {
    struct Case {
        const char* what;
        std::string in;
        std::string out;
        ArabicShapeOptions options;
    };
    const std::vector<Case> cases = {
        {"beh yeh teh: initial, medial, final", "بيت", cps(U"\uFE91\uFEF4\uFE96"), {}},
        {"a letter alone stays as it is", "ب", "ب", {}},
        // Dal joins only to the letter before it, so the letter after it starts afresh.
        {"right-joining letters break the word", "بدب", cps(U"\uFE91\uFEAA\u0628"), {}},
        {"lam alef is one ligature", "لا", cps(U"\uFEFB"), {}},
        {"lam alef after a joining letter is final", "سلام", cps(U"\uFEB3\uFEFC\u0645"), {}},
        {"lam with hamza alefs", "لأ لإ لآ", cps(U"\uFEF7 \uFEF9 \uFEF5"), {}},
        // Marks are skipped when finding neighbours and stay where they were.
        {"vowel marks do not break joining", "بَيت", cps(U"\uFE91\u064E\uFEF4\uFE96"), {}},
        {"a mark between lam and alef follows the ligature", "لَا", cps(U"\uFEFB\u064E"), {}},
        {"marks can be dropped", "بَيْت", cps(U"\uFE91\uFEF4\uFE96"), {false, false}},
        {"digits can be Arabic-Indic",
         "المستوى 12",
         cps(U"\u0627\uFEDF\uFEE4\uFEB4\uFE98\uFEEE\u0649 \u0661\u0662"),
         {true, true}},
        {"tatweel joins both sides", "بـب", cps(U"\uFE91\u0640\uFE90"), {}},
        {"the non-joiner stops joining", "ب\u200Cب", "ب\u200Cب", {}},
        {"words are joined apart", "كل شيء", cps(U"\uFEDB\uFEDE \uFEB7\uFEF2\u0621"), {}},
        {"Latin, digits and punctuation pass through", "Level 5 (ok)!", "Level 5 (ok)!", {}},
        {"mixed text keeps its order",
         "LEVEL بيت 3",
         "LEVEL " + cps(U"\uFE91\uFEF4\uFE96") + " 3",
         {}},
        {"empty stays empty", "", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(shape_arabic(c.in, c.options), c.out) << c.what;
}

TEST(ArabicShaper, ShapingTwiceChangesNothing) {
    for (const char* line : {"اجعل الثقب الأسود يبتلع كل شيء!", "سلام عليكم", "لَا بأس"}) {
        const std::string once = shape_arabic(line);
        EXPECT_NE(once, line);
        EXPECT_EQ(shape_arabic(once), once) << line;
    }
}

TEST(ArabicShaper, BrokenUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(shape_arabic("a\xFF"
                           "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(shape_arabic("\xD8"), "\xEF\xBF\xBD");  // a lead byte cut off at the end
}

// What the text engine makes of a line: glyphs of each line, left to right on the screen.
class ShapedLineOnScreen : public testing::Test {
protected:
    static void SetUpTestSuite() {
        fonts_ = new FontCatalog();
        shaper_ = new TextShaper(*fonts_);
    }
    static void TearDownTestSuite() {
        delete shaper_;
        delete fonts_;
    }

    static std::vector<std::vector<uint32_t>> glyph_lines(const std::string& text,
                                                          const std::string& font,
                                                          float max_width = 1e6f) {
        TextStyle style;
        style.font = font;
        style.font_size = 40;
        std::vector<std::vector<uint32_t>> lines;
        for (const TextLine& line : shaper_->shape(text, style, max_width).lines) {
            std::vector<uint32_t> ids;
            for (const TextRun& run : line.runs)
                for (const ShapedGlyph& g : run.glyphs) ids.push_back(g.id);
            lines.push_back(ids);
        }
        return lines;
    }

    static inline FontCatalog* fonts_ = nullptr;
    static inline TextShaper* shaper_ = nullptr;
};

// The renderer orders and joins logical text itself. A shaped line must come out as the very
// same glyphs in the same places on the screen, or it would read differently (reversed, or
// with letters cut apart) from the level texts that go to the labels unshaped.
TEST_F(ShapedLineOnScreen, GivesTheGlyphsOfThePlainLineInEveryFont) {
    const char* lines[] = {
        "اجعل الثقب الأسود يبتلع كل شيء!",
        "المستوى 12",
        "لا تستسلم، السلام عليكم",
        "إذا كان ١ = ١٠ ، كم يساوي ٢؟",
    };
    for (const char* line : lines) {
        for (const char* font : {"arial", "arabic-mirror", "sans"}) {
            EXPECT_EQ(glyph_lines(shape_arabic(line), font), glyph_lines(line, font))
                << line << " in " << font;
        }
    }
}

TEST_F(ShapedLineOnScreen, WrapsInReadingOrder) {
    const std::string line = "اجعل الثقب الأسود يبتلع كل شيء في الفضاء الواسع";
    constexpr float kNarrow = 260;
    auto plain = glyph_lines(line, "arial", kNarrow);
    ASSERT_GT(plain.size(), 1u) << "the line must wrap for this test";
    EXPECT_EQ(glyph_lines(shape_arabic(line), "arial", kNarrow), plain);
}

// Through the mirror a label in the mirror font shows what it shows upright: the shaped line is
// neither reversed nor mirror-written when the game turns its label about y.
TEST(ShapedLineThroughTheMirror, ReadsAsItDoesUpright) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    constexpr int kWidth = 750, kHeight = 1334, kBlock = 4;
    constexpr int kLeft = 75, kBottom = 627, kW = 600, kH = 80;
    SdlOffscreen screen(kWidth, kHeight);
    ASSERT_TRUE(screen.ok());
    auto ink = [&](const std::string& text, bool mirrored) {
        SdlRenderer& r = screen.renderer();
        r.begin_frame(Color{1, 1, 1, 1});
        TextDraw t;
        t.text = text;
        t.font = "arabic-mirror";
        t.font_size = 48;
        t.color = Color{0, 0, 0, 1};
        t.alignment = TextAlign::MiddleCenter;
        t.local_rect = {-300, -40, 600, 80};
        t.world = mirrored ? Affine{-1, 0, 0, 1, 375, 667} : Affine::translate({375, 667});
        r.draw_text(t);
        r.end_frame();
        SDL_Surface* shot = r.read_pixels();
        std::vector<float> blocks((kW / kBlock) * (kH / kBlock), 0);
        for (int y = 0; y < kH; ++y) {
            const Uint32* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) +
                                                (kHeight - 1 - (kBottom + y)) * shot->pitch);
            for (int x = 0; x < kW; ++x) {
                Uint8 cr, cg, cb;
                SDL_GetRGB(row[kLeft + x], shot->format, &cr, &cg, &cb);
                blocks[(y / kBlock) * (kW / kBlock) + x / kBlock] += 1 - cr / 255.f;
            }
        }
        SDL_FreeSurface(shot);
        return blocks;
    };
    auto difference = [](const std::vector<float>& a, const std::vector<float>& b) {
        double differ = 0, total = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            differ += std::fabs(a[i] - b[i]);
            total += a[i] + b[i];
        }
        return total > 0 ? differ / total : 1.0;
    };
    const std::string shaped = shape_arabic("اجعل الثقب الأسود يبتلع");
    const auto upright = ink(shaped, false);
    // Sampling moves ink by a pixel at most (below 0.3); mirror writing or a reversed line
    // differs by more than half.
    EXPECT_LT(difference(upright, ink(shaped, true)), 0.3);
    EXPECT_LT(difference(upright, ink("اجعل الثقب الأسود يبتلع", false)), 0.05)
        << "shaped and plain text draw alike";
}

}  // namespace
}  // namespace wz
