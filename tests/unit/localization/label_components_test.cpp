// The localizing label components on the booted game: which text, size, font, turn and alignment
// a label ends with in each language.
#include <gtest/gtest.h>

#include "../flow/game_test_support.h"
#include "core/game_manager.h"
#include "flow/cha_level_manager.h"
#include "localization/ar_reverse.h"
#include "localization/ar_text_fixed.h"
#include "localization/font_size.h"
#include "localization/language_manager.h"
#include "localization/lg_transfer.h"
#include "localization/set_ar_text_size.h"
#include "localization/tf_transfer.h"
#include "platform/base/log.h"
#include "platform/services/arabic_shaper.h"

namespace wz::game::test {
namespace {

using L = TextLanguage;
// Degrees about y. A half turn shows the back of the label, which flips it left to right.
constexpr float kMirrored = 180;
constexpr float kLaidOutSize = 32;

// Gives every key of a component a text and a size of its own, so a case can tell which key
// a label read: key k gets "<name>" and the size 30 + k.
constexpr int kFirstKeySize = 30;
int size_of_key(LanguageKey key) {
    return kFirstKeySize + int(key);
}

// Labels start with a known look, so any later difference comes from the component under test. The
// usual order is to set LanguageManager::language, make the label, add and fill the component,
// then step, which lets the component apply the language. The language is static state, so each
// test that depends on one sets it first.
class LabelTest : public GameTest {
protected:
    // An active object with a laid-out label (centred, sans-bold, 32), under `parent`.
    Text& make_label(const std::string& name, GameObject* parent = nullptr) {
        GameObject* g = engine.scene().create(name, parent ? parent : engine.scene().root());
        Text* t = g->add_component<Text>();
        t->font = "sans-bold";
        t->font_size = kLaidOutSize;
        t->alignment = TextAlign::MiddleCenter;
        return *t;
    }

    // Adds an LgTransfer that reads its own strings instead of the string table. The fields are
    // set by reflected name, so key "ar" fills arString with "ar" and the shown text names the key
    // that was read.
    LgTransfer& ui_label(Text& label) {
        LgTransfer* lg = label.game_object()->add_component<LgTransfer>();
        lg->isUI = true;
        const TypeInfo& type = TypeRegistry::of<LgTransfer>();
        for (const char* key : kLanguageKeyNames)
            EXPECT_TRUE(type.field(std::string(key) + "String")->set(*lg, Value(std::string(key))));
        set_sizes(*lg);
        return *lg;
    }

    // Works for any component whose reflected type has a "<key>Size" field for every language key,
    // such as LgTransfer and FontSize.
    template <class C>
    static void set_sizes(C& c) {
        const TypeInfo& type = TypeRegistry::of<C>();
        for (size_t k = 0; k < kLanguageKeyCount; ++k) {
            const FieldInfo* f = type.field(std::string(kLanguageKeyNames[k]) + "Size");
            // A failed ASSERT leaves this helper only; the calling test is marked failed but
            // carries on.
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(f->set(c, Value(size_of_key(LanguageKey(k)))));
        }
    }

    static float turn(const Text& t) { return t.rect_transform().local_euler().y; }
};

// One language with the key it should read, the font it should end in and the language tag the
// label should carry.
struct UiCase {
    L language;
    LanguageKey key;
    std::string font;  // "" keeps the laid-out font
    std::string tag;
};

class LgTransferUi : public LabelTest, public testing::WithParamInterface<UiCase> {};

TEST_P(LgTransferUi, ShowsTheTextAndSizeOfItsKeyInTheRuleFont) {
    const UiCase& c = GetParam();
    // Set before the label's first step, because that is when its component picks the key.
    LanguageManager::language = c.language;
    Text& label = make_label("Label");
    ui_label(label);
    step();
    EXPECT_EQ(label.text, key_name(c.key));
    EXPECT_EQ(label.font_size, size_of_key(c.key));
    EXPECT_EQ(label.font, c.font.empty() ? "sans-bold" : c.font);
    EXPECT_EQ(label.language, c.tag);
    EXPECT_EQ(turn(label), 0) << "only Arabic labels are mirrored";
    EXPECT_EQ(label.alignment, TextAlign::MiddleCenter);
}

// Languages without a key of their own fall back to English, and plain and simplified Chinese
// share one key. Keeping the laid-out font is the usual outcome; the rest switch to arial or, for
// Thai, to its own font. The tag is expected for traditional Chinese, Japanese and Korean.
INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, LgTransferUi,
    testing::Values(
        UiCase{L::English, LanguageKey::e, "", ""},
        UiCase{L::Other, LanguageKey::e, "", ""},    // Italian, say: no key of its own
        UiCase{L::Unknown, LanguageKey::e, "", ""},  // not a Hindi locale here
        UiCase{L::Chinese, LanguageKey::c, "", ""},
        UiCase{L::ChineseSimplified, LanguageKey::c, "", ""},
        UiCase{L::ChineseTraditional, LanguageKey::cntr, "arial", "zh-Hant"},
        UiCase{L::Japanese, LanguageKey::j, "arial", "ja"},
        UiCase{L::Korean, LanguageKey::ko, "arial", "ko"},
        UiCase{L::Russian, LanguageKey::r, "arial", ""},
        UiCase{L::Ukrainian, LanguageKey::uk, "arial", ""},
        UiCase{L::Romanian, LanguageKey::ro, "arial", ""},
        UiCase{L::Thai, LanguageKey::th, "thai", ""}, UiCase{L::Spanish, LanguageKey::es, "", ""},
        UiCase{L::French, LanguageKey::f, "", ""}, UiCase{L::German, LanguageKey::g, "", ""},
        UiCase{L::Portuguese, LanguageKey::p, "", ""},
        UiCase{L::Indonesian, LanguageKey::id, "", ""},
        UiCase{L::Vietnamese, LanguageKey::vn, "", ""}, UiCase{L::Turkish, LanguageKey::tr, "", ""},
        UiCase{L::Polish, LanguageKey::po, "", ""}, UiCase{L::Dutch, LanguageKey::du, "", ""}),
    [](const testing::TestParamInfo<UiCase>& info) {
        // gtest needs these names to be unique and made of letters, digits and underscores, so two
        // rows must not share a language.
        return std::string(language_name(info.param.language));
    });

// A Hindi device reports no language the game knows; its locale says Hindi.
class HindiDevice : public LabelTest {
protected:
    // Runs ahead of the boot, so the device values are in place when the game works out its
    // language.
    void before_boot() override {
        engine.services().device.system_language = "Unknown";
        engine.services().device.locale = "hi_IN";
    }
};

TEST_F(HindiDevice, LabelsReadTheHindiKeyInTheWideFont) {
    // Checks the premise: the language itself stays Unknown, so the Hindi key below can only come
    // from the locale. With another locale the same language reads the English key.
    ASSERT_EQ(LanguageManager::language, L::Unknown);
    Text& label = make_label("Label");
    ui_label(label);
    // A second label with FontSize shows that both components recognise Hindi the same way;
    // FontSize reaches its label through languageText.
    FontSize* sized = make_label("Sized").game_object()->add_component<FontSize>();
    set_sizes(*sized);
    step();
    EXPECT_EQ(label.text, "hi");
    EXPECT_EQ(label.font_size, size_of_key(LanguageKey::hi));
    EXPECT_EQ(label.font, ui().arialFont);
    EXPECT_EQ(sized->languageText->font_size, size_of_key(LanguageKey::hi));
    EXPECT_EQ(sized->languageText->font, ui().arialFont);
}

// A UI label keeps its laid-out alignment unless one of its flags is set.
TEST_F(LabelTest, ArabicLabelsAreMirroredInTheMirrorFontAndRealigned) {
    LanguageManager::language = L::Arabic;
    struct Case {
        bool left, right;
        TextAlign alignment;
    };
    const Case cases[] = {
        {false, false, TextAlign::MiddleCenter},
        {true, false, TextAlign::MiddleLeft},
        {false, true, TextAlign::MiddleRight},
        {true, true, TextAlign::MiddleRight},  // the later flag wins
    };
    for (const Case& c : cases) {
        Text& label = make_label("Label");
        // Turns about x and z are given so the test can see that mirroring replaces y and leaves
        // the other two.
        label.rect_transform().set_local_euler({10, 0, 5});
        LgTransfer& lg = ui_label(label);
        lg.isAlignmentLeft = c.left;
        lg.isAlignmentRight = c.right;
        step();
        EXPECT_EQ(label.text, "ar");
        EXPECT_EQ(label.font_size, size_of_key(LanguageKey::ar));
        EXPECT_EQ(label.font, ui().arReverseFont);
        EXPECT_EQ(label.rect_transform().local_euler(), Vec3(10, kMirrored, 5))
            << "only the turn about y changes";
        EXPECT_EQ(label.alignment, c.alignment);
    }
}

// The text changes on the first step, but the turn waits. At 0.05 s the label is still upright,
// and at 0.05 + 0.06 = 0.11 s the delay of 0.1 s has passed.
TEST_F(LabelTest, AnArabicStartButtonIsMirroredATenthOfASecondLater) {
    LanguageManager::language = L::Arabic;
    Text& label = make_label("Label");
    ui_label(label).isStartButton = true;
    step();
    EXPECT_EQ(label.text, "ar");
    EXPECT_EQ(turn(label), 0);
    wait(0.05f);
    EXPECT_EQ(turn(label), 0);
    wait(0.06f);
    EXPECT_EQ(turn(label), kMirrored);
    EXPECT_EQ(label.font, ui().arReverseFont);
}

// The components are built on their own, with no object or scene, so the sizes read are the
// members' initial values. Korean differs between the two: 50 in LgTransfer but 60 in FontSize.
TEST_F(LabelTest, UnsetSizesHaveTheGameDefaults) {
    LgTransfer lg;
    FontSize fs;
    for (size_t k = 0; k < kLanguageKeyCount; ++k) {
        const auto key = LanguageKey(k);
        const int lg_default = key == LanguageKey::ko ? 50 : key == LanguageKey::ro ? 55 : 60;
        EXPECT_EQ(lg.size_for(key), lg_default) << key_name(key);
        EXPECT_EQ(fs.size_for(key), key == LanguageKey::ro ? 55 : 60) << key_name(key);
    }
}

// The question label reads its level's question: id 4N-3 of the layout it sits in, clone or not.
TEST_F(LabelTest, AQuestionLabelReadsItsLayoutsQuestion) {
    // Both names give level 12, whose question is id 4 * 12 - 3 = 45; the clone suffix must not
    // disturb reading the number.
    for (const char* layout_name : {"Level-12", "Level-12(Clone)"}) {
        GameObject* layout = engine.scene().create(layout_name, engine.scene().root());
        Text& label = make_label("questionText", layout);
        // isUI is left unset here, which is what sends the label to the string table instead of
        // its own strings.
        LgTransfer* lg = label.game_object()->add_component<LgTransfer>();
        set_sizes(*lg);
        step();
        EXPECT_EQ(lg->stringTr, LanguageManager::Text(45)) << layout_name;
        EXPECT_EQ(label.text, LanguageManager::Text(45)) << layout_name;
        EXPECT_FALSE(label.text.empty());
        EXPECT_EQ(label.font_size, size_of_key(LanguageKey::e));
    }
}

// Unlike a UI label, a question does not keep its centred alignment in Arabic: with no flag it
// goes to the label's left.
TEST_F(LabelTest, AnArabicQuestionIsMirroredAndAlignedToTheRightOnScreen) {
    LanguageManager::language = L::Arabic;
    for (bool right : {false, true}) {
        GameObject* layout = engine.scene().create("Level-3(Clone)", engine.scene().root());
        Text& label = make_label("questionText", layout);
        LgTransfer* lg = label.game_object()->add_component<LgTransfer>();
        set_sizes(*lg);
        lg->isAlignmentRight = right;
        step();
        EXPECT_EQ(label.font_size, size_of_key(LanguageKey::ar));
        EXPECT_EQ(turn(label), kMirrored);
        // Mirrored, the label's left is the screen's right; a level that turns it back upright
        // asks for its right instead.
        EXPECT_EQ(label.alignment, right ? TextAlign::MiddleRight : TextAlign::MiddleLeft);
    }
}

// The language's size replaces the laid-out maximum of 48. Should it fall below the minimum of 40,
// the minimum has to come down too, or the range would be inverted.
TEST_F(LabelTest, BestFitLabelsTakeTheLanguageSizeAsTheirLargest) {
    LanguageManager::language = L::German;
    Text& label = make_label("Label");
    label.best_fit = true;
    label.best_fit_min = 40;
    label.best_fit_max = 48;
    ui_label(label);
    step();
    EXPECT_EQ(label.best_fit_max, size_of_key(LanguageKey::g));
    EXPECT_LE(label.best_fit_min, label.best_fit_max);
}

// Arabic gets its size here but keeps both its font and its direction, in contrast to LgTransfer.
// Thai and Korean still change font.
TEST_F(LabelTest, FontSizeSizesByLanguageAndNeverMirrors) {
    struct Case {
        L language;
        LanguageKey key;
        std::string font;
    };
    const Case cases[] = {
        {L::English, LanguageKey::e, "sans-bold"}, {L::Arabic, LanguageKey::ar, "sans-bold"},
        {L::Thai, LanguageKey::th, "thai"},        {L::Korean, LanguageKey::ko, "arial"},
        {L::Other, LanguageKey::e, "sans-bold"},
    };
    for (const Case& c : cases) {
        LanguageManager::language = c.language;
        Text& label = make_label("Label");
        set_sizes(*label.game_object()->add_component<FontSize>());
        // Cleared in each round, so the language name found afterwards was logged by this step and
        // not by an earlier one.
        Log::clear_recent();
        step();
        EXPECT_EQ(label.font_size, size_of_key(c.key)) << language_name(c.language);
        EXPECT_EQ(label.font, c.font) << language_name(c.language);
        EXPECT_EQ(turn(label), 0) << language_name(c.language);
        EXPECT_TRUE(Log::contains(language_name(c.language))) << "the language is logged";
    }
}

TEST_F(LabelTest, FontFixedSwitchesOnlyTheFlaggedLanguages) {
    struct Case {
        L language;
        // A pointer to member, so each row names the flag to set and one loop can serve them all.
        bool FontFixed::*flag;
        bool switches;
    };
    const Case cases[] = {
        {L::Portuguese, &FontFixed::pFixed, true}, {L::Vietnamese, &FontFixed::vnFixed, true},
        {L::Polish, &FontFixed::poFixed, true},    {L::Turkish, &FontFixed::trFixed, true},
        {L::French, &FontFixed::frFixed, true},    {L::Spanish, &FontFixed::esFixed, true},
        {L::German, &FontFixed::gFixed, true},     {L::Romanian, &FontFixed::roFixed, true},
        {L::Korean, &FontFixed::koFixed, false},  // its flag does nothing
    };
    for (const Case& c : cases) {
        // Each language runs with its flag off and on, which shows that the language alone does
        // not change the font.
        for (bool flagged : {false, true}) {
            LanguageManager::language = c.language;
            Text& label = make_label("Label");
            FontFixed* fixed = label.game_object()->add_component<FontFixed>();
            fixed->*c.flag = flagged;
            // Another language's flag never switches this one.
            fixed->esFixed = fixed->esFixed || c.language != L::Spanish;
            // By now the Spanish flag is on in every round for another language. French with its
            // own flag off must therefore keep sans-bold, while Spanish rounds keep the value
            // under test.
            step();
            const bool arial = flagged && c.switches;
            EXPECT_EQ(label.font, arial ? ui().arialFont : "sans-bold")
                << language_name(c.language) << (flagged ? " flagged" : "");
        }
    }
}

TEST_F(LabelTest, TFTransferShowsTheObjectOfTheLanguageOnly) {
    struct Case {
        L language;
        LanguageKey key;
    };
    const Case cases[] = {{L::Japanese, LanguageKey::j},
                          {L::ChineseSimplified, LanguageKey::c},
                          {L::Other, LanguageKey::e},
                          {L::Arabic, LanguageKey::ar}};
    for (const Case& c : cases) {
        LanguageManager::language = c.language;
        GameObject* holder = engine.scene().create("Pictures", engine.scene().root());
        // The holder is hidden while it is filled, so the component does not start before its
        // object fields are set.
        holder->set_active(false);
        TFTransfer* tf = holder->add_component<TFTransfer>();
        std::vector<GameObject*> pictures;
        const TypeInfo& type = TypeRegistry::of<TFTransfer>();
        for (size_t k = 0; k < kLanguageKeyCount; ++k) {
            GameObject* p = engine.scene().create(kLanguageKeyNames[k], holder);
            // Every picture starts hidden, so one that is active at the end was switched on by the
            // component.
            p->set_active(false);
            // Object fields take the id of the object. The field name is the key plus "Object", as
            // in arObject.
            type.field(std::string(kLanguageKeyNames[k]) + "Object")->set(*tf, Value(p->id()));
            pictures.push_back(p);
        }
        holder->set_active(true);
        step();
        // Checks all keys and not just the expected one, so a second picture left showing fails
        // too.
        for (size_t k = 0; k < kLanguageKeyCount; ++k)
            EXPECT_EQ(pictures[k]->active_self(), LanguageKey(k) == c.key)
                << language_name(c.language) << " / " << kLanguageKeyNames[k];
    }
}

// Shaping and mirroring are alternatives. A shaped line replaces the text and stays upright, while
// a mirrored label keeps the text it was laid out with. Outside Arabic neither happens, even when
// a line is given.
TEST_F(LabelTest, ArTextFixedShapesItsLineOrMirrorsTheLabel) {
    const std::string line = "اجعل الثقب الأسود يبتلع كل شيء!";
    struct Case {
        L language;
        std::string str;
        std::string text;
        float turn;
    };
    const Case cases[] = {
        {L::Arabic, line, shape_arabic(line), 0},
        {L::Arabic, "", "laid out", kMirrored},
        {L::English, line, "laid out", 0},
    };
    for (const Case& c : cases) {
        LanguageManager::language = c.language;
        Text& label = make_label("Label");
        label.text = "laid out";
        label.game_object()->add_component<ArTextFixed>()->str = c.str;
        step();
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(turn(label), c.turn);
    }
}

TEST_F(LabelTest, FixArTextDoesNothingOutsideArabic) {
    LanguageManager::language = L::Japanese;
    Text& label = make_label("Label");
    ArReverse::FixArText(&label);
    // A null label just has to be survived. This runs in Japanese, so it says nothing about null
    // in Arabic.
    ArReverse::FixArText(nullptr);
    EXPECT_EQ(turn(label), 0);
    EXPECT_EQ(label.font, "sans-bold");
}

// Follows a label through being shown and hidden, since the Arabic size applies while it is
// visible and is undone afterwards.
class SetArTextSizeTest : public LabelTest {
protected:
    // A hidden label sized 40 with Arabic entries for classic level 12 and challenge key 203.
    Text& sized_label() {
        Text& label = make_label("Label");
        label.font_size = 40;
        // Hidden before the component is added, so the first time the component sees the label
        // shown is inside shown_size.
        label.game_object()->set_active(false);
        SetArTextSize* s = label.game_object()->add_component<SetArTextSize>();
        // Each pair is a level key and a size. Levels of a challenge set are offset by 200, so
        // level 3 of the set is 203.
        s->lvs = {{12, 30}, {203, 26}};
        return label;
    }
    // Shows the label, gives the component 0.05 s to act, reads the size and hides the label
    // again. The return value is the size while visible; the label's own font_size afterwards
    // tells whether it was restored.
    float shown_size(Text& label) {
        label.game_object()->set_active(true);
        wait(0.05f);
        const float size = label.font_size;
        label.game_object()->set_active(false);
        return size;
    }
};

TEST_F(SetArTextSizeTest, ArabicTakesTheLevelsSizeWhileShownAndGivesItBack) {
    LanguageManager::language = L::Arabic;
    struct Case {
        GameMode mode;
        int classic, set2;
        float size;
    };
    // Level 13 has no entry, so the label keeps its 40. In the Cha2 row the classic level is 12,
    // which would give 30; getting 26 proves that the set's level was used, as 200 + 3 = 203. The
    // last two rows have the same numbers and still stay at 40, so there the mode decides.
    const Case cases[] = {
        {GameMode::Classic, 12, 1, 30},   {GameMode::Classic, 13, 1, 40},
        {GameMode::Cha2, 12, 3, 26},  // set levels count from 200
        {GameMode::Cha4, 12, 3, 40},  // sets 4 and 5 have no entries
        {GameMode::Christmas, 12, 3, 40},
    };
    for (const Case& c : cases) {
        GameManager::gameMode = c.mode;
        LevelManager::curLevelNum = c.classic;
        // Both sets get the same level, leaving the mode as the only thing that differs between
        // the Cha2 and Cha4 rows.
        ChaLevelManager::CurLevelNum(2) = c.set2;
        ChaLevelManager::CurLevelNum(4) = c.set2;
        Text& label = sized_label();
        EXPECT_EQ(shown_size(label), c.size) << game_mode_name(c.mode);
        EXPECT_EQ(label.font_size, 40) << "hidden again, the label has its own size back";
    }
}

TEST_F(SetArTextSizeTest, OtherLanguagesNeverChangeTheSize) {
    LanguageManager::language = L::English;
    GameManager::gameMode = GameMode::Classic;
    // Level 12 has an entry of 30, so keeping 40 shows that the language is checked and not merely
    // that no entry matched.
    LevelManager::curLevelNum = 12;
    Text& label = sized_label();
    EXPECT_EQ(shown_size(label), 40);
    EXPECT_EQ(label.font_size, 40);
}

// The shell's own Arabic steps: the level label shaped upright, the hints upright until
// revealed, then mirrored, and the pass message mirrored and aligned to its left.
TEST_F(LabelTest, TheShellMirrorsRevealedHintsAndThePassMessageInArabic) {
    LanguageManager::language = L::Arabic;
    ui().ResetLevelData(9);
    EXPECT_EQ(ui().levelText->text, shape_arabic("المستوى 9"));
    EXPECT_EQ(turn(*ui().levelText), 0);

    Text& hint1 = *ui().hintText1;
    // Turned beforehand, as a hint revealed in an earlier level would be, so that SetHintMessage
    // has something to undo.
    hint1.rect_transform().set_local_euler({0, kMirrored, 0});
    // The arguments are text ids. Level 1 has id 1 for its question, so 2 and 3 are its hints and
    // 4, used further down, is its pass message.
    ui().SetHintMessage(2, 3);
    EXPECT_EQ(turn(hint1), 0) << "each level starts with the hints upright";
    EXPECT_EQ(hint1.text, kHiddenHint);
    GameManager::KeyNum = 3;
    // Reveals the first hint and leaves the second hidden, so mirroring has to happen per hint and
    // not for both together.
    ui().UnlockNextHint();
    EXPECT_EQ(hint1.text, LanguageManager::Text(2));
    EXPECT_EQ(turn(hint1), kMirrored);
    EXPECT_EQ(hint1.font, ui().arReverseFont);
    EXPECT_EQ(turn(*ui().hintText2), 0) << "the second hint is not revealed yet";

    ui().SetPassedMessage(4);
    Text& passed = *ui().passedText;
    EXPECT_EQ(passed.text, LanguageManager::Text(4));
    EXPECT_EQ(turn(passed), kMirrored);
    EXPECT_EQ(passed.font, ui().arReverseFont);
    EXPECT_EQ(passed.alignment, TextAlign::MiddleLeft);
}

// The key balance follows a shorter list than LgTransfer labels do: traditional Chinese and Thai
// change font there but keep sans-bold here.
TEST_F(LabelTest, TheKeyBalanceTakesTheWideFontInFiveLanguages) {
    const std::pair<L, bool> cases[] = {
        {L::Japanese, true}, {L::Russian, true},
        {L::Korean, true},   {L::Ukrainian, true},
        {L::Romanian, true}, {L::Thai, false},
        {L::Chinese, false}, {L::ChineseTraditional, false},
        {L::Arabic, false},
    };
    for (auto [language, arial] : cases) {
        LanguageManager::language = language;
        // The same label serves every round, so its font is put back each time; otherwise arial
        // from one language would carry over to the next.
        ui().keyText->font = "sans-bold";
        GameManager::instance->SetKeyTextSize();
        EXPECT_EQ(ui().keyText->font, arial ? ui().arialFont : "sans-bold")
            << language_name(language);
    }
}

TEST_F(LabelTest, APassMessageInJapaneseUsesTheWideFont) {
    LanguageManager::language = L::Japanese;
    // Set to a different font first, so finding arial afterwards proves that SetPassedMessage
    // chose it.
    ui().passedText->font = "sans-bold";
    ui().SetPassedMessage(4);
    EXPECT_EQ(ui().passedText->font, ui().arialFont);
    EXPECT_EQ(turn(*ui().passedText), 0);
}

}  // namespace
}  // namespace wz::game::test
