// The layout cache's key: a label keeps its layout while only its colour or place changes, and
// anything that moves a glyph gives a new one.
#include "platform/render/text_layout_key.h"

#include <gtest/gtest.h>

#include <functional>

namespace wz {
namespace {

TextDraw label() {
    TextDraw t;
    t.text = "Tap the lemon";
    t.local_rect = {0, 0, 300, 80};
    return t;
}

struct KeyCase {
    const char* change;
    std::function<void(TextDraw&)> apply;
    bool same_key;
};

class TextLayoutKey : public testing::TestWithParam<KeyCase> {};

TEST_P(TextLayoutKey, FollowsWhatTheLayoutDependsOn) {
    TextDraw changed = label();
    GetParam().apply(changed);
    EXPECT_EQ(text_layout_key(changed) == text_layout_key(label()), GetParam().same_key)
        << GetParam().change;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TextLayoutKey,
    testing::Values(KeyCase{"colour", [](TextDraw& t) { t.color = {1, 0, 0, 0.5f}; }, true},
                    KeyCase{"world", [](TextDraw& t) { t.world = Affine::translate({40, 9}); }, true},
                    KeyCase{"text", [](TextDraw& t) { t.text = "Tap the melon"; }, false},
                    KeyCase{"font", [](TextDraw& t) { t.font = "sans-bold"; }, false},
                    KeyCase{"language", [](TextDraw& t) { t.language = "ja"; }, false},
                    KeyCase{"font size", [](TextDraw& t) { t.font_size = 33; }, false},
                    KeyCase{"rect", [](TextDraw& t) { t.local_rect.w = 301; }, false},
                    KeyCase{"wrap", [](TextDraw& t) { t.wrap = false; }, false},
                    KeyCase{"best fit", [](TextDraw& t) { t.best_fit = true; }, false},
                    KeyCase{"best fit min", [](TextDraw& t) { t.best_fit_min = 11; }, false},
                    KeyCase{"best fit max", [](TextDraw& t) { t.best_fit_max = 41; }, false},
                    KeyCase{"line spacing", [](TextDraw& t) { t.line_spacing = 1.2f; }, false},
                    KeyCase{"alignment",
                            [](TextDraw& t) { t.alignment = TextAlign::MiddleCenter; }, false},
                    // Strings carry their length, so moving a character from the font's name
                    // into the language's cannot give the same bytes.
                    KeyCase{"split between strings",
                            [](TextDraw& t) {
                                t.font = "san";
                                t.language = "s";
                            },
                            false}));

}  // namespace
}  // namespace wz
