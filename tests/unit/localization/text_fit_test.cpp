// Every label in every language, laid out by the real text engine: the main scene's fixed
// labels, the level label, and each playable level's question, hints and pass message fit
// their rectangles at the sizes their language gives them.
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "../flow/game_test_support.h"
#include "core/object_names.h"
#include "flow/level_catalog.h"
#include "flow/level_choice.h"
#include "platform/anim/tween_animation.h"
#include "platform/text/line_breaker.h"
#include "platform/ui/image.h"
#include "localization/font_size.h"
#include "localization/language_manager.h"
#include "localization/lg_transfer.h"
#include "platform/backend/sdl/text_shaper.h"
#include "platform/play/play_setup.h"

namespace wz::game::test {
namespace {

constexpr int kLastLayout = 250;
// The widest level number the label shows.
constexpr int kWidestLevelNumber = 180;
// The smallest size the game's type may be drawn at on the 750 x 1334 screen.
constexpr float kSmallestReadableSize = 26;
// A label may be drawn this much below the largest size that fits before it reads as shrunk.
constexpr float kRoomLeftOver = 4;

// Visits the object first and then its children, depth first. It does not ask whether an object is
// active, so labels on hidden panels are reached too.
void for_each_object(GameObject& g, const std::function<void(GameObject&)>& fn) {
    fn(g);
    for (size_t i = 0; i < g.child_count(); ++i) for_each_object(*g.child(i), fn);
}

// How much larger or smaller than its font size a label reaches the screen once every panel
// around it has finished opening: a panel that pops in from a smaller scale rests at the scale
// its tween goes to, and one folded away to nothing (the settings board) unfolds to full size.
float resting_scale(const GameObject& label) {
    float scale = 1;
    for (const GameObject* g = &label; g; g = g->parent()) {
        Vec3 s = g->rect().local_scale();
        for (const TweenAnimation* tween : g->get_components<TweenAnimation>())
            if (tween->kind == "scale") s = tween->to;
        if (s.x == 0 && s.y == 0) s = {1, 1, 1};
        scale *= std::sqrt(std::fabs(s.x * s.y));
    }
    return scale;
}

std::u32string decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

// The first line end that falls inside a phrase (Japanese cut between characters because the
// phrase did not fit), or an empty string.
std::string line_cut_inside_a_phrase(const std::string& text, const std::string& language,
                                     const TextLayout& layout) {
    const std::u32string cps = decode(text);
    const std::vector<uint32_t> all(cps.begin(), cps.end());
    const std::vector<LineBreak> breaks = find_line_breaks(all, language);
    size_t at = 0;
    for (size_t i = 0; i + 1 < layout.lines.size(); ++i) {
        std::string line;
        for (const TextRun& run : layout.lines[i].runs) line += run.text;
        const std::u32string u = decode(line);
        const size_t found = cps.find(u, at);
        if (u.empty() || found == std::u32string::npos) continue;
        at = found + u.size();
        while (at < cps.size() && is_line_space(cps[at])) ++at;
        if (at < breaks.size() && breaks[at] == LineBreak::Fallback) return line;
    }
    return {};
}

// Whether the language spaces its words, so that a word alone on a line can be seen as one.
bool spaces_words(const std::string& language) {
    return language != "zh" && language != "zh-Hant" && language != "ja" && language != "th";
}

// A line after the first that holds fewer than four letters, or, where the language spaces its
// words, a last line of one word of any length ("head?" under a full line): a word left alone.
std::string short_line(const TextLayout& layout, const std::string& language) {
    if (layout.lines.size() < 2) return {};
    for (size_t i = 1; i < layout.lines.size(); ++i) {
        std::string line;
        for (const TextRun& run : layout.lines[i].runs) line += run.text;
        size_t letters = 0;
        for (char32_t cp : decode(line)) letters += u_isalnum(UChar32(cp)) ? 1 : 0;
        // A trailing space hangs past the edge; a no-break space binds two words that still
        // read as two.
        while (!line.empty() && line.back() == ' ') line.pop_back();
        const bool one_word =
            line.find(' ') == std::string::npos && line.find("\u00A0") == std::string::npos;
        if (letters < 4) return line;
        if (i + 1 == layout.lines.size() && spaces_words(language) && one_word) return line;
    }
    return {};
}

class TextFit : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // Runs once for the suite, not once per language, so the fonts are loaded a single time for
    // the 20 codes. The shaper is built on the catalog, which is why the catalog is created first
    // and deleted last.
    static void SetUpTestSuite() {
        fonts_ = new FontCatalog();
        shaper_ = new TextShaper(*fonts_);
    }
    static void TearDownTestSuite() {
        delete shaper_;
        delete fonts_;
    }

    void before_boot() override { engine.services().device = device_for_language(GetParam()); }

    TextLayout expect_fits(const Text& label, const std::string& where) {
        const TextLayout layout = shaper_->layout(label.draw_command());
        EXPECT_FALSE(layout.overflows)
            << GetParam() << ": " << where << " \"" << label.text << "\" at "
            << layout.font_size << " needs " << layout.size.x << " x " << layout.size.y
            << " in " << label.rect_transform().size().x << " x "
            << label.rect_transform().size().y;
        const float seen = layout.font_size * resting_scale(*label.game_object());
        EXPECT_GE(seen + 0.01f, kSmallestReadableSize)
            << GetParam() << ": " << where << " \"" << label.text << "\" reaches the screen at "
            << seen << " (drawn at " << layout.font_size << ") to fit "
            << label.rect_transform().size().x << " x " << label.rect_transform().size().y;
        const std::string cut = line_cut_inside_a_phrase(label.text, label.language, layout);
        EXPECT_EQ(cut, "") << GetParam() << ": " << where << " \"" << label.text
                           << "\" ends a line inside a phrase";
        return layout;
    }

    // A language's size left over from a longer word: the label could be drawn this much
    // larger, up to the English size, and still fit.
    float room_left(const Text& label, float english_size) {
        const float now = shaper_->layout(label.draw_command()).font_size;
        float largest = now;
        for (float size = now + 1; size <= english_size; ++size) {
            TextDraw draw = label.draw_command();
            draw.font_size = size;
            draw.best_fit = false;
            if (shaper_->layout(draw).overflows) break;
            largest = size;
        }
        return largest - now;
    }

    static inline FontCatalog* fonts_ = nullptr;
    static inline TextShaper* shaper_ = nullptr;
};

// The panels wait hidden, so their labels are localized here as their start would do it.
TEST_P(TextFit, TheMainScenesLabelsFit) {
    std::vector<std::string> measured;
    for_each_object(*engine.scene().root(), [&](GameObject& g) {
        Text* label = g.get_component<Text>();
        LgTransfer* lg = g.get_component<LgTransfer>();
        if (!label || !lg || !lg->isUI) return;
        lg->languageText = label;
        lg->TransferUI();
        expect_fits(*label, g.path());
        EXPECT_LT(room_left(*label, float(lg->eSize)), kRoomLeftOver)
            << GetParam() << ": " << g.path() << " \"" << label->text
            << "\" is drawn smaller than its rect allows";
        measured.push_back(g.path());
    });
    // A walk that reached none of the labels would measure nothing and pass: the buttons of
    // every screen a player meets first must have been among those measured.
    const std::string expected[] = {
        "gamePlayPnl/TopBar/hintButton/Label", "gamePlayPnl/TopBar/Skip_Button/Label",
        "gameMenuPnl/playButton/Label",        "Canvas/gameMenuPnl/chaButton/Label",
        "gamePassPanel/Card/nextButton/Label", "hintPanel/Card/Banner/Title",
        "skipPanel/Card/yesButton/Label",      "storePanel/TitleBar/Title",
    };
    for (const std::string& label : expected)
        EXPECT_TRUE(std::any_of(measured.begin(), measured.end(),
                                [&](const std::string& path) {
                                    return path.size() >= label.size() &&
                                           path.compare(path.size() - label.size(), label.size(),
                                                        label) == 0;
                                }))
            << label << " was not measured";
}

// The buttons a player reads on every level and on the menu keep their words near the English
// size, so that no language's button reads as an afterthought beside its neighbours.
TEST_P(TextFit, TheEverydayButtonsReadNearTheEnglishSize) {
    constexpr float kMostBelowEnglish = 6;
    const char* const buttons[] = {
        "gamePlayPnl/TopBar/play_SkinButton/Label", "gamePlayPnl/TopBar/hintButton/Label",
        "gamePlayPnl/TopBar/Skip_Button/Label",     "gameMenuPnl/levelButton/Label",
        "gameMenuPnl/chaButton/Label",
    };
    for (const char* path : buttons) {
        const std::string suffix = std::string("/") + path;
        GameObject* g = nullptr;
        for_each_object(*engine.scene().root(), [&](GameObject& o) {
            const std::string at = o.path();
            if (at.size() >= suffix.size() &&
                at.compare(at.size() - suffix.size(), suffix.size(), suffix) == 0)
                g = &o;
        });
        ASSERT_NE(g, nullptr) << path;
        Text* label = g->get_component<Text>();
        LgTransfer* lg = g->get_component<LgTransfer>();
        ASSERT_TRUE(label && lg) << path;
        lg->languageText = label;
        lg->TransferUI();
        const TextLayout layout = expect_fits(*label, path);
        EXPECT_GE(layout.font_size + kMostBelowEnglish, float(lg->eSize))
            << GetParam() << ": " << path << " \"" << label->text << "\" is drawn at "
            << layout.font_size << " beside English's " << lg->eSize
            << ": give it a shorter word or more room";
    }
}

TEST_P(TextFit, TheLevelLabelFits) {
    for (int n : {1, kWidestLevelNumber}) {
        ui().ResetLevelData(n);
        expect_fits(*ui().levelText, "the level label");
    }
}

TEST_P(TextFit, EveryLevelsTextsFit) {
    Text& passed = *ui().passedText;
    Text* hints[] = {ui().hintText1.get(), ui().hintText2.get()};
    for (Text* label : {&passed, hints[0], hints[1]}) {
        FontSize* sized = label->game_object()->get_component<FontSize>();
        ASSERT_NE(sized, nullptr) << label->game_object()->path();
        sized->languageText = label;
        sized->TransferSize();
    }
    for (const Ref<GameObject>& layout : LevelCatalog::Layouts(1, kLastLayout)) {
        GameObject* question = layout->find("questionText");
        ASSERT_NE(question, nullptr);
        LgTransfer* lg = question->get_component<LgTransfer>();
        ASSERT_NE(lg, nullptr) << layout->name();
        lg->languageText = question->get_component<Text>();
        lg->TransferTitle();
        expect_fits(*lg->languageText, layout->name() + " question");
        const int n = *level_number_from_name(layout->name());
        passed.text = LanguageManager::Text(4 * n);
        EXPECT_EQ(short_line(expect_fits(passed, layout->name() + " pass message"), GetParam()),
                  "")
            << GetParam() << ": " << layout->name() << " pass message \"" << passed.text
            << "\" leaves a word alone on a line";
        for (int h = 0; h < 2; ++h) {
            hints[h]->text = LanguageManager::Text(4 * n - 2 + h);
            expect_fits(*hints[h], layout->name() + " hint " + std::to_string(h + 1));
        }
    }
}

// The lowest point on the screen the label's lines reach.
float block_bottom_on_screen(const Text& label, const TextLayout& layout) {
    const Affine world = label.draw_command().world;
    float bottom = std::numeric_limits<float>::max();
    for (const TextLine& line : layout.lines) {
        for (float x : {line.x, line.x + line.width})
            bottom = std::min(bottom, world.apply({x, line.baseline - layout.descent}).y);
    }
    return bottom;
}

// The top of the level's scene: the highest picture under the question's rect, leaving out the
// backdrops that fill the screen's width and the right and wrong marks.
float scene_top_on_screen(GameObject& level, const GameObject& question) {
    const float question_top = question.rect().world_bounds().y +
                               question.rect().world_bounds().h;
    float top = -std::numeric_limits<float>::max();
    std::function<void(GameObject&)> visit = [&](GameObject& g) {
        if (&g == &question || !g.active_in_hierarchy() || g.name() == "wrong" ||
            g.name() == "correct")
            return;
        const Image* picture = g.get_component<Image>();
        const Rect r = g.rect().world_bounds();
        if (picture && picture->is_active_and_enabled() && picture->color.a > 0 && r.w < 740 &&
            r.y + r.h < question_top)
            top = std::max(top, r.y + r.h);
        for (size_t i = 0; i < g.child_count(); ++i) visit(*g.child(i));
    };
    for (size_t i = 0; i < level.child_count(); ++i) visit(*level.child(i));
    return top;
}

// Each level as it starts on screen, the level's own script having set its question: the lines
// fit the question's rect and end above the scene.
TEST_P(TextFit, EachLevelsQuestionStaysAboveItsScene) {
    int seen = 0;
    for (int n = 1; n <= kWidestLevelNumber; ++n) {
        // A number not written yet keeps its place in the list but has nothing to show; a
        // layout that is written but does not build fails the layout checks.
        if (LevelCatalog::Layouts(n, n).empty()) continue;
        std::string error;
        if (!choose_level(engine, "classic", n, error)) continue;
        wait(0.3f);
        GameObject* level = level_on_screen();
        // A number not yet written, below one that is, keeps its place in the list but shows
        // nothing.
        if (!level && !std::filesystem::exists(std::string(WIZZLE_SOURCE_DIR) +
                                               "/content/levels/Level-" + std::to_string(n) +
                                               ".json"))
            continue;
        ASSERT_NE(level, nullptr) << n;
        GameObject* question = level->find("questionText");
        ASSERT_NE(question, nullptr) << level->name();
        const Text& label = *question->get_component<Text>();
        const TextLayout layout = expect_fits(label, level->name() + " question on screen");
        EXPECT_EQ(short_line(layout, GetParam()), "")
            << GetParam() << ": " << level->name() << " question \"" << label.text
            << "\" leaves a word alone on a line";
        const float bottom = block_bottom_on_screen(label, layout);
        const float scene = scene_top_on_screen(*level, *question);
        EXPECT_GE(bottom, scene) << GetParam() << ": " << level->name() << " question \""
                                 << label.text << "\" reaches " << scene - bottom
                                 << " px into the scene";
        ++seen;
    }
    EXPECT_GE(seen, 40);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFit,
                         testing::Values("en", "ar", "zh", "zh-Hant", "nl", "fr", "de", "id", "ja",
                                         "ko", "pl", "pt", "ro", "ru", "es", "th", "tr", "uk",
                                         "vi", "hi"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest accepts just letters, digits and underscores in these
                             // names, so "zh-Hant" becomes "zh_Hant".
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace wz::game::test
