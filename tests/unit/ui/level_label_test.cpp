// The level label of each language, and what ResetLevelData does with it.
#include "ui/level_label.h"

#include "../flow/game_test_support.h"
#include "localization/language_manager.h"
#include "platform/base/log.h"
#include "platform/ui/text.h"

namespace wz::game::test {
namespace {

// Checks the level label first as a plain function and then as the shell uses it. The table
// compares the text, font and size that level_label returns for a language. The fixture tests then
// set the static language, call ResetLevelData and read the Text component, and last play a level
// to its pass to follow the timer that ResetLevelData restarts.
TEST(LevelLabel, EachLanguageHasItsWordFontAndSize) {
    struct Case {
        TextLanguage language;
        // Matters here for Unknown alone: true gives the Hindi word, false falls back to "LEVEL
        // 3".
        bool hindi;
        int level;
        // Kept apart from the printed number because the Russian size depends on it: 99 gives 50
        // and 100 gives 42, while level 4 with a counter of 120 prints 4 at size 42.
        int classic;
        std::string text;
        // Empty means that the language asks for no font of its own; the English reset below shows
        // the label then keeping the font and size it was laid out with.
        std::optional<LabelFont> font;
        std::optional<float> size;
    };
    using L = TextLanguage;
    const auto arial = LabelFont::Arial;
    const std::vector<Case> cases = {
        {L::English, false, 7, 7, "LEVEL 7", {}, {}},
        {L::Other, false, 7, 7, "LEVEL 7", {}, {}},
        {L::German, false, 7, 7, "LEVEL 7", {}, {}},
        {L::Chinese, false, 7, 7, "第 7 关", {}, {}},
        {L::ChineseSimplified, false, 7, 7, "第 7 关", {}, {}},
        {L::ChineseTraditional, false, 7, 7, "第 7 關", {}, {}},
        {L::Arabic, false, 12, 12, "المستوى 12", {}, {}},
        // Dutch says "level", as its menu and its texts do.
        {L::Dutch, false, 3, 3, "LEVEL 3", {}, {}},
        {L::French, false, 3, 3, "NIVEAU 3", {}, {}},
        {L::Japanese, false, 3, 3, "レベル 3", arial, 60},
        {L::Korean, false, 3, 3, "레벨 3", arial, 53},
        {L::Polish, false, 3, 3, "POZIOM 3", {}, {}},
        {L::Portuguese, false, 3, 3, "FASE 3", {}, {}},
        {L::Romanian, false, 3, 3, "NIVELUL 3", arial, 50},
        {L::Russian, false, 99, 99, "УРОВЕНЬ 99", arial, 50},
        {L::Russian, false, 100, 100, "УРОВЕНЬ 100", arial, 42},
        // The smaller size follows the classic counter, whatever mode shows the label.
        {L::Russian, false, 4, 120, "УРОВЕНЬ 4", arial, 42},
        {L::Spanish, false, 3, 3, "NIVEL 3", {}, {}},
        {L::Thai, false, 3, 3, "เลเวล 3", LabelFont::Thai, 49},
        {L::Turkish, false, 3, 3, "SEVİYE 3", arial, 53},
        {L::Ukrainian, false, 3, 3, "РІВЕНЬ 3", arial, 50},
        {L::Vietnamese, false, 3, 3, "MÀN 3", arial, 55},
        {L::Unknown, true, 3, 3, "लेवल 3", {}, {}},
        {L::Unknown, false, 3, 3, "LEVEL 3", {}, {}},
    };
    for (const Case& c : cases) {
        LevelLabelStyle s = level_label(c.language, c.hindi, c.level, c.classic);
        const std::string what =
            std::string(language_name(c.language)) + " " + std::to_string(c.level);
        EXPECT_EQ(s.text, c.text) << what;
        EXPECT_EQ(s.font, c.font) << what;
        EXPECT_EQ(s.size, c.size) << what;
    }
}

class ResetLevelDataTest : public GameTest {};

TEST_F(ResetLevelDataTest, WritesTheLabelAndRestartsThePerLevelState) {
    Text& label = *ui().levelText.get();
    // Read before the first reset, since the Thai and Korean resets further down overwrite both
    // font and size on this same label.
    const float laid_out = label.font_size;
    const std::string font = label.font;
    // Values a fresh level would not have, so the reset shows: 2 becomes 1, 12 becomes 0 and false
    // becomes true.
    ui().unlockIndex = 2;
    ui().completed_time = 12;
    ui().timerOn = false;

    LanguageManager::language = TextLanguage::English;
    ui().ResetLevelData(4);
    EXPECT_EQ(label.text, "LEVEL 4");
    EXPECT_EQ(label.font_size, laid_out);
    EXPECT_EQ(label.font, font);
    EXPECT_EQ(ui().unlockIndex, 1);
    EXPECT_EQ(ui().completed_time, 0);
    EXPECT_TRUE(ui().timerOn);

    LanguageManager::language = TextLanguage::Thai;
    ui().ResetLevelData(5);
    EXPECT_EQ(label.text, "เลเวล 5");
    EXPECT_EQ(label.font, ui().notoThaiFont);
    EXPECT_EQ(label.font_size, 49);
    // The label keeps its rect, so a press beside the word is not a press on it.
    EXPECT_EQ(label.rect_transform().size(), Vec2(380, 90));

    // Korean follows Thai on purpose of order: the label still holds the Thai font and size 49,
    // and both must give way to Arial and 53.
    LanguageManager::language = TextLanguage::Korean;
    ui().ResetLevelData(6);
    EXPECT_EQ(label.font, ui().arialFont);
    EXPECT_EQ(label.font_size, 53);
}

TEST_F(ResetLevelDataTest, ThePlayTimerRunsUntilThePassAndClearsJustAfter) {
    use_classic_levels(make_levels(3));
    LevelManager::curLevelNum = 3;  // no interstitial question: keeps the log quiet
    ui().StartClassic();
    StubLevel* level = stub(level_on_screen());
    // Two seconds of play and the one second between the right answer and the pass make the 3.00s
    // expected in the log.
    wait(2.0f);
    level->Correct();
    Log::clear_recent();
    // One frame beyond the pass delay is enough for the pass to be reported, yet short of the 0.02
    // s after which the time is cleared; a longer wait would find 0 where about 3 is expected.
    wait(1.0f + kFrame);
    EXPECT_TRUE(level->pass_reported());
    EXPECT_TRUE(Log::contains("PassLevelLog levelNumber=3 completedTime=3.00s"))
        << "the time goes out with two decimals and an s";
    EXPECT_FALSE(ui().timerOn);
    // The bound sits a little under 3 because the time is a sum of frame steps.
    EXPECT_GT(ui().completed_time, 2.9f);
    wait(0.05f);
    EXPECT_EQ(ui().completed_time, 0) << "cleared 0.02 s after the pass";
}

}  // namespace
}  // namespace wz::game::test
