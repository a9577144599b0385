// The content check: the string table parses with one entry per id, every level layout the
// managers can play has its four texts in all twenty columns, every fixed label carries a
// text for every language key, and every text keeps its language's typography and glossary
// (docs/localization.md) with nothing left in English.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <functional>
#include <regex>
#include <set>

#include "../flow/game_test_support.h"
#include "core/object_names.h"
#include "flow/level_catalog.h"
#include "localization/font_size.h"
#include "localization/lg_transfer.h"
#include "localization/string_table.h"
#include "platform/services/resources.h"
#include "platform/services/xml.h"
#include "text_rules.h"

namespace wz::game::test {
namespace {

// These are attribute names of the table's entries and also the glossary's keys. A label's
// language key plus "text" gives the same name, so key "e" belongs to "etext". A column added here
// is at once demanded of each table entry, each playable layout and the glossary.
constexpr const char* kColumns[] = {"artext", "ctext", "cntrtext", "dutext", "etext",
                                    "estext", "ftext", "gtext",    "hitext", "idtext",
                                    "jtext",  "kotext", "potext",  "ptext",  "rotext",
                                    "rtext",  "thtext", "trtext",  "uktext", "vntext"};
// The game's name reads the same in every language.
constexpr const char* kGameName = "Wizzle";
// Upper end of the range asked of LevelCatalog::Layouts. The tests walk the layouts that come
// back, so a number in the range without a layout is not a failure here.
constexpr int kLastLayout = 250;

// A file that cannot be read gives an empty string instead of failing here, so callers have to
// check what they parse or read from it.
std::string content_text(const std::string& relative) {
    Resources content(std::string(WIZZLE_SOURCE_DIR) + "/content");
    return content.read_text(relative).value_or("");
}

// Parsed once, on first use, and shared by the tests of this program. If parsing fails, the error
// is reported in whichever test asked first, and later callers get an empty glossary, so they must
// cope with a column that is not found.
const Glossary& glossary() {
    static const Glossary parsed = [] {
        Resources docs(std::string(WIZZLE_SOURCE_DIR) + "/docs");
        std::string error;
        std::optional<Glossary> g =
            parse_glossary(docs.read_text("localization.md").value_or(""), &error);
        EXPECT_TRUE(g) << "docs/localization.md: " << error;
        return g.value_or(Glossary{});
    }();
    return parsed;
}

// Every text of the string table, whoever added it: (id, column, text), with the English.
struct TableText {
    int id;
    std::string column;
    std::string text;
    // The etext of the same entry, repeated on each of its rows so that a row can be compared with
    // its English without a second lookup.
    std::string english;
};

// Gives one row per entry and column, so 3 entries make 60 rows. An attribute that is not there
// becomes an empty text. A table that does not parse gives no rows at all, which is why each
// caller first asserts that the list is not empty.
std::vector<TableText> every_table_text() {
    pugi::xml_document doc;
    std::string error;
    std::vector<TableText> out;
    if (!parse_xml(doc, content_text("Xml/Wizzle.xml"), "Wizzle.xml", &error)) return out;
    for (pugi::xml_node entry : doc.child("Strings").children("Text")) {
        // The id only labels failure messages here, so an unreadable one becomes 0;
        // ParsesWithOneEntryPerIdAndEveryColumn is the test that rejects it.
        const int id = parse_int(entry.attribute("id").value()).value_or(0);
        const std::string english = entry.attribute("etext").value();
        for (const char* column : kColumns)
            out.push_back({id, column, entry.attribute(column).value(), english});
    }
    return out;
}

// The result goes to english_faults along with each text. A column without a glossary gives an
// empty list, so the check for leftover English still runs on it.
std::vector<std::string> shared(const std::string& column) {
    const auto terms = glossary().find(column);
    return terms == glossary().end() ? std::vector<std::string>{} : shared_with_english(terms->second);
}

std::string report(const TextFault& fault) {
    return fault.rule + " in " + fault.excerpt;
}

// Visits the object itself before its children, depth first. A return inside fn ends only that
// object's turn: its children are still visited.
void for_each_object(GameObject& g, const std::function<void(GameObject&)>& fn) {
    fn(g);
    for (size_t i = 0; i < g.child_count(); ++i) for_each_object(*g.child(i), fn);
}

// Words need translating; numbers, signs, counts such as "x 2" and the hidden-hint marks do
// not.
bool has_words(const std::string& text) {
    // Both are compared with the whole text, so the game's name inside a longer sentence still
    // counts as words.
    if (text == kGameName || text == kHiddenHint) return false;
    // Needed because the x is a letter: "x 2" and "x12" match and are let through, while "x 2
    // left" does not match and counts as words.
    static const std::regex kCount(R"(^x ?[0-9]+$)");
    if (std::regex_match(text, kCount)) return false;
    // A byte from 0x80 up is part of a multi-byte UTF-8 character, so one Chinese or Arabic letter
    // is enough. "50%" has neither such a byte nor a letter and needs no translation. The unsigned
    // type keeps the value in the range std::isalpha accepts.
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

TEST(StringTable, ParsesWithOneEntryPerIdAndEveryColumn) {
    pugi::xml_document doc;
    std::string error;
    ASSERT_TRUE(parse_xml(doc, content_text("Xml/Wizzle.xml"), "Wizzle.xml", &error)) << error;
    pugi::xml_node strings = doc.child("Strings");
    ASSERT_TRUE(strings);
    std::set<int> ids;
    for (pugi::xml_node entry : strings.children()) {
        // Comments may stand between entries; anything else that is not an element, such as stray
        // text, fails the assertion below.
        if (entry.type() == pugi::node_comment) continue;
        ASSERT_EQ(entry.type(), pugi::node_element);
        const std::string id_text = entry.attribute("id").value();
        const std::optional<int> id = parse_int(id_text);
        ASSERT_TRUE(id) << "entry with id \"" << id_text << "\"";
        EXPECT_TRUE(ids.insert(*id).second) << "id " << *id << " appears twice";
        // Only the attribute's presence is checked, so an empty one passes. The ids that layouts
        // use must also have words, which EveryPlayableLayoutHasItsFourTextsInEveryColumn checks.
        for (const char* column : kColumns)
            EXPECT_TRUE(entry.attribute(column)) << "id " << *id << " has no " << column;
    }
    // With no entries the loop above would check nothing and pass.
    EXPECT_FALSE(ids.empty());
}

class Content : public GameTest {
protected:
    // The text of an id in one column, as the game would read it.
    std::string text(int id, const char* column) {
        // The first request for a column creates an unloaded table and fills it; later requests
        // reuse it, so the XML is not parsed again for each id.
        auto& cached = tables_[column];
        if (!cached.loaded()) cached.load(content_text("Xml/Wizzle.xml"), column, "Wizzle.xml");
        // Asking contains first matters because StringTable logs a line when text is called with
        // an id it does not have.
        return cached.contains(id) ? cached.text(id) : std::string();
    }
    std::map<std::string, StringTable> tables_;
};

TEST_F(Content, EveryPlayableLayoutHasItsFourTextsInEveryColumn) {
    const auto layouts = LevelCatalog::Layouts(1, kLastLayout);
    ASSERT_FALSE(layouts.empty());
    for (const Ref<GameObject>& layout : layouts) {
        const std::optional<int> n = level_number_from_name(layout->name());
        ASSERT_TRUE(n) << layout->name();
        // Level n owns ids 4n - 3 to 4n: level 1 has 1 to 4, level 3 has 9 to 12. The last is the
        // pass message and the two before it are the hints.
        for (int id = 4 * *n - 3; id <= 4 * *n; ++id)
            for (const char* column : kColumns)
                EXPECT_FALSE(text(id, column).empty())
                    << layout->name() << ": text " << id << " has no " << column;
    }
}

// Walks the keys by number, so kLanguageKeyNames must stay in the order of the LanguageKey values
// or a failure names the wrong language. EXPECT lets one run list all the missing texts.
void expect_every_key(const LgTransfer& lg, const std::string& where) {
    for (size_t k = 0; k < kLanguageKeyCount; ++k)
        EXPECT_FALSE(lg.string_for(LanguageKey(k)).empty())
            << where << " has no " << kLanguageKeyNames[k] << "String";
}

// Every label of the main scene with words in it is localized: its texts for every language
// key are in its LgTransfer, or the shell writes it (those carry FontSize for their sizes).
TEST_F(Content, EveryFixedLabelOfTheMainSceneHasATextForEveryLanguage) {
    // Matched by component address, so renaming or moving these labels in the scene does not
    // affect the exemption.
    const std::set<const Text*> written_by_the_shell = {ui().levelText.get(), ui().keyText.get()};
    int localized = 0;
    for_each_object(*engine.scene().root(), [&](GameObject& g) {
        const Text* label = g.get_component<Text>();
        if (!label) return;
        if (const LgTransfer* lg = g.get_component<LgTransfer>(); lg && lg->isUI) {
            expect_every_key(*lg, g.path());
            ++localized;
            return;
        }
        if (g.get_component<FontSize>() || written_by_the_shell.count(label)) return;
        EXPECT_FALSE(has_words(label->text))
            << g.path() << " shows \"" << label->text
            << "\" in every language; give it an LgTransfer (docs/localization.md)";
    });
    // Guards against a walk that finds no localized label and so proves nothing.
    EXPECT_GT(localized, 0);
}

// A level's question comes from the table; any other words in a layout carry their own texts.
TEST_F(Content, EveryLevelQuestionReadsTheTableAndEveryLocalizedLabelHasAllTexts) {
    for (const Ref<GameObject>& layout : LevelCatalog::Layouts(1, kLastLayout)) {
        GameObject* question = layout->find("questionText");
        ASSERT_NE(question, nullptr) << layout->name();
        const LgTransfer* lg = question->get_component<LgTransfer>();
        ASSERT_NE(lg, nullptr) << layout->name() << "/questionText has no LgTransfer";
        EXPECT_FALSE(lg->isUI) << layout->name() << "/questionText must read the string table";
        // The walk passes the question too, but its isUI is false, so only labels carrying their
        // own texts are checked.
        for_each_object(*layout.get(), [&](GameObject& g) {
            if (const LgTransfer* other = g.get_component<LgTransfer>(); other && other->isUI)
                expect_every_key(*other, layout->name() + "/" + g.name());
        });
    }
}

TEST(StringTable, EveryTextKeepsItsLanguagesTypography) {
    const std::vector<TableText> texts = every_table_text();
    ASSERT_FALSE(texts.empty());
    for (const TableText& t : texts)
        for (const TextFault& fault : typography_faults(t.column, t.text))
            ADD_FAILURE() << "id " << t.id << ", " << t.column << ": " << report(fault);
}

TEST(StringTable, EveryTextUsesItsLanguagesGlossary) {
    const std::vector<TableText> texts = every_table_text();
    ASSERT_FALSE(texts.empty());
    // A column without a glossary is reported once here; the loop below then skips its rows
    // instead of failing on each text.
    for (const char* column : kColumns)
        EXPECT_TRUE(glossary().count(column)) << "docs/localization.md has no glossary for " << column;
    for (const TableText& t : texts) {
        const auto terms = glossary().find(t.column);
        if (terms == glossary().end()) continue;
        for (const TextFault& fault : glossary_faults(terms->second, t.text))
            ADD_FAILURE() << "id " << t.id << ", " << t.column << ": " << report(fault);
    }
}

TEST(StringTable, NoTextIsLeftInEnglishInAnotherLanguagesColumn) {
    const std::vector<TableText> texts = every_table_text();
    ASSERT_FALSE(texts.empty());
    // The etext rows go through as well, with text and English equal, so english_faults has to
    // tell them apart by the column it is given.
    for (const TableText& t : texts)
        for (const TextFault& fault : english_faults(t.column, t.text, t.english, shared(t.column)))
            ADD_FAILURE() << "id " << t.id << ", " << t.column << ": " << report(fault);
}

// The words the labels of levels and of the shell show keep the same rules as the table.
TEST_F(Content, EveryLocalizedLabelKeepsItsLanguagesTypographyAndWords) {
    int checked = 0;
    const auto check = [&](GameObject& g, const std::string& where) {
        const LgTransfer* lg = g.get_component<LgTransfer>();
        // Labels with isUI off read the string table, whose texts the StringTable tests cover.
        if (!lg || !lg->isUI) return;
        ++checked;
        // The English to compare with is the label's own text, not a table entry.
        const std::string& english = lg->string_for(LanguageKey::e);
        for (size_t k = 0; k < kLanguageKeyCount; ++k) {
            const std::string column = std::string(kLanguageKeyNames[k]) + "text";
            const std::string& text = lg->string_for(LanguageKey(k));
            std::vector<TextFault> faults = typography_faults(column, text);
            const std::vector<TextFault> english_left =
                english_faults(column, text, english, shared(column));
            faults.insert(faults.end(), english_left.begin(), english_left.end());
            // A missing glossary is passed over here because EveryTextUsesItsLanguagesGlossary
            // already reports it.
            if (const auto terms = glossary().find(column); terms != glossary().end()) {
                const std::vector<TextFault> words = glossary_faults(terms->second, text);
                faults.insert(faults.end(), words.begin(), words.end());
            }
            for (const TextFault& fault : faults)
                ADD_FAILURE() << where << ", " << kLanguageKeyNames[k] << "String: " << report(fault);
        }
    };
    for_each_object(*engine.scene().root(), [&](GameObject& g) { check(g, g.path()); });
    for (const Ref<GameObject>& layout : LevelCatalog::Layouts(1, kLastLayout))
        for_each_object(*layout.get(),
                        [&](GameObject& g) { check(g, layout->name() + "/" + g.name()); });
    EXPECT_GT(checked, 0);
}

// The glossary's button words are the words on the buttons, so that a text naming a button by
// the glossary names it as the player sees it.
TEST_F(Content, TheGlossaryNamesEachButtonAsItReads) {
    int buttons = 0;
    for (const auto& [column, terms] : glossary()) {
        // Drops the four letters of "text" to get the language key back: "artext" gives "ar" and
        // "etext" gives "e".
        const std::string key = column.substr(0, column.size() - 4);
        const auto name = std::find(kLanguageKeyNames.begin(), kLanguageKeyNames.end(), key);
        ASSERT_NE(name, kLanguageKeyNames.end()) << "glossary column " << column;
        // The name's position becomes the enum value, which again relies on both having the same
        // order.
        const LanguageKey lang = LanguageKey(name - kLanguageKeyNames.begin());
        for (const GlossaryTerm& term : terms) {
            for (const std::string& label : term.labels) {
                const LgTransfer* found = nullptr;
                for_each_object(*engine.scene().root(), [&](GameObject& g) {
                    const std::string path = g.path();
                    // The glossary gives only the end of a path, so "playButton/Label" finds
                    // ".../gameMenuPnl/playButton/Label". The length test must come first, since
                    // the unsigned subtraction would wrap on a shorter path. If several paths end
                    // this way, the last one visited counts.
                    if (path.size() >= label.size() &&
                        path.compare(path.size() - label.size(), label.size(), label) == 0)
                        found = g.get_component<LgTransfer>();
                });
                ASSERT_NE(found, nullptr) << column << ": no localized label " << label;
                EXPECT_TRUE(same_word(found->string_for(lang), term.word))
                    << column << ": the " << term.thing << " at " << label << " reads \""
                    << found->string_for(lang) << "\", the glossary says \"" << term.word << "\"";
                ++buttons;
            }
        }
    }
    // Fails when the glossary is empty or none of its terms names a label, since the loops would
    // then compare nothing.
    EXPECT_GT(buttons, 0);
}

}  // namespace
}  // namespace wz::game::test
