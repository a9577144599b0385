// The content check's rules on texts of their own, so that each rule is seen to catch what it
// is for and to let the correct form through.
#include "text_rules.h"

#include <gtest/gtest.h>

namespace wz::game::test {
namespace {

TEST(TextRules, TypographyFlagsPlainSpacesAndPassesNoBreakOnes) {
    struct Case {
        const char* column;
        const char* text;
        size_t faults;
    };
    const Case cases[] = {
        {"ftext", "Quel animal ?", 1},
        {"ftext", "Quel animal\u00a0?", 0},
        {"ftext", "Bravo!", 1},
        {"ftext", "Bravo\u00a0!\u00a0Pile à 10:30.", 0},
        {"ftext", "Quoi\u00a0?!", 0},
        {"ftext", "Finis « Debout »", 2},
        {"ftext", "Finis «\u00a0Debout\u00a0»", 0},
        {"etext", "Which one ?", 0},
        {"rtext", "Засунь слона в холодильник.", 1},
        {"rtext", "Засунь слона в\u00a0холодильник.", 0},
        {"uktext", "Скільки місяців мають 28 днів?", 1},
        {"uktext", "Скільки місяців мають 28\u00a0днів?", 0},
        {"potext", "W którym pudełku?", 1},
        {"potext", "A\u00a0potem to, co 1\u00a0=\u00a010.", 0},
        // A letter inside a word is no word of its own.
        {"uktext", "пір'я й ще", 1},
        {"rtext", "Сколько будет 10 + 10?", 0},
        {"estext", "y luego", 0},
        {"thtext", "มีแกะ 17 ตัว หนีไปหมดยกเว้น 9 ตัว", 2},
        {"thtext", "มีแกะ 17\u00a0ตัว อีก 10\u00a0ชั่วโมง", 0},
        // A number before a sign, or at the end, has no word to keep.
        {"thtext", "ถ้า 1 = 10", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typography_faults(c.column, c.text).size(), c.faults) << c.column << ": " << c.text;
}

TEST(TextRules, EnglishLeftBehindIsFlaggedButSharedWordsAreNot) {
    struct Case {
        const char* column;
        const char* text;
        const char* english;
        bool flagged;
    };
    const Case cases[] = {
        {"gtext", "Challenges", "Challenges", true},
        {"gtext", "Missionen", "Challenges", false},
        {"etext", "Challenges", "Challenges", false},
        {"ftext", "OK", "OK", false},
        {"ctext", "LEVEL 7", "LEVEL 7", true},
        {"ctext", "第 7 关", "LEVEL 7", false},
        {"hitext", "Advertisement", "Ad", true},
        {"ctext", "然后点 OK。", "Then tap OK.", false},
        {"rtext", "1\u00a0кг перьев", "1 kg of feathers", false},
        // Latin-script languages may share a word with English without copying the text.
        {"dutext", "Het level is klaar.", "The level is done.", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!english_faults(c.column, c.text, c.english).empty(), c.flagged)
            << c.column << ": " << c.text;
    // A word the language's glossary says it shares with English may stand as it is.
    EXPECT_TRUE(english_faults("gtext", "Level", "Level", {"Level"}).empty());
    EXPECT_FALSE(english_faults("gtext", "Challenges", "Challenges", {"Level"}).empty());
}

TEST(TextRules, TheGlossaryParsesAndItsNeverFormsAreFoundInAnyCase) {
    const char* doc =
        "# Localization\n\n## Glossary\n\nIntro.\n\n### Russian (`rtext`)\n\n"
        "| Thing | Word | Never | Label |\n|---|---|---|---|\n"
        "| Hint button | Совет | подсказ | `TopBar/hintButton/Label` |\n"
        "| Skins button | Скины | | `menu_SkinButton/Label`, `play_SkinButton/Label` |\n"
        "| tap | нажми | коснись, касани | |\n\n## Checks\n\n| not | a | glossary | row |\n";
    std::string error;
    const std::optional<Glossary> g = parse_glossary(doc, &error);
    ASSERT_TRUE(g) << error;
    ASSERT_EQ(g->size(), 1u);
    const std::vector<GlossaryTerm>& terms = g->at("rtext");
    ASSERT_EQ(terms.size(), 3u);
    EXPECT_EQ(terms[0].labels, std::vector<std::string>{"TopBar/hintButton/Label"});
    EXPECT_EQ(terms[1].labels,
              (std::vector<std::string>{"menu_SkinButton/Label", "play_SkinButton/Label"}));
    EXPECT_EQ(terms[2].never, (std::vector<std::string>{"коснись", "касани"}));
    EXPECT_TRUE(terms[2].labels.empty());

    EXPECT_EQ(glossary_faults(terms, "Лампочка на кнопке ПОДСКАЗКИ.").size(), 1u);
    EXPECT_EQ(glossary_faults(terms, "Открываются Касанием.").size(), 1u);
    EXPECT_TRUE(glossary_faults(terms, "Лампочка на кнопке «Совет». Нажми!").empty());
    EXPECT_TRUE(same_word("ДАЛЕЕ", "Далее"));
    EXPECT_FALSE(same_word("Дальше", "Далее"));

    EXPECT_FALSE(parse_glossary("## Glossary\n| a | b | c | d |\n", &error));
    EXPECT_FALSE(parse_glossary("## Glossary\n### Russian (`rtext`)\n| a | b |\n", &error));
    EXPECT_FALSE(parse_glossary("# Nothing here\n", &error));
}

}  // namespace
}  // namespace wz::game::test
