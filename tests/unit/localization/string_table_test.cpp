// Choosing the language and reading its column of the string table, with the table's failure rules.
#include "localization/string_table.h"

#include <gtest/gtest.h>

#include "localization/text_language.h"
#include "platform/base/log.h"

namespace wz::game {
namespace {

// Checks the steps from a device code to a text, without an engine or scene. The first test chains
// the free functions: a device code becomes a language, an override may replace it, and the
// language together with a Hindi flag from the locale names a column. The other tests give such a
// column name to StringTable::load and look texts up by id, covering duplicates, absent ids and
// documents that fail before or midway through their rows.
TEST(LanguageChoice, DeviceCodesAndOverridesPickTheirColumns) {
    struct Case {
        std::string device_code;
        int override_value;
        std::string locale_code;
        std::string column;
    };
    // An override from 1 to 20 beats the device, so 13 on a French device gives artext. Outside
    // that range it is ignored: 21 and -3 both leave a Japanese device on jtext. Hindi depends on
    // the locale code and not on the device code, which is why "hi" with an empty locale, or with
    // "HI", ends at etext.
    const std::vector<Case> cases = {
        {"en", 0, "en", "etext"},      {"it", 0, "it", "etext"},        // no column: English
        {"zh", 0, "zh", "ctext"},      {"zh-Hant", 0, "zh", "cntrtext"},
        {"hi", 0, "hi", "hitext"},     {"hi", 0, "HI", "etext"},        // compared exactly
        {"hi", 0, "", "etext"},        {"en", 10, "en", "etext"},       // Hindi override, English locale
        {"en", 1, "en", "ctext"},      {"fr", 13, "fr", "artext"},
        {"ja", 21, "ja", "jtext"},     {"ja", -3, "ja", "jtext"},       // outside 1-20: the device's
        {"ro", 0, "ro", "rotext"},     {"uk", 0, "uk", "uktext"},
    };
    for (const auto& c : cases) {
        TextLanguage lang = choose_language(c.override_value, system_language_from_code(c.device_code));
        EXPECT_EQ(column_for(lang, locale_code_is_hindi(c.locale_code)), c.column)
            << c.device_code << " override " << c.override_value << " locale " << c.locale_code;
    }
    // The column alone would not pin this down, since the table above sees nothing but ctext for
    // override 1.
    EXPECT_EQ(choose_language(1, TextLanguage::English), TextLanguage::Chinese)
        << "the simplified-Chinese override sets Chinese, not ChineseSimplified";
}

// Four rows with three distinct ids, so a table loaded from it has size 3. Id 2 occurs twice to
// test which row wins, and id 3 has no text in any column.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<Strings>
  <s id="1" etext="Tap the right answer!" artext="اضغط على الإجابة الصحيحة!"/>
  <s id="2" etext="First hint"/>
  <s id="2" etext="A duplicate that must not win"/>
  <s id="3"/>
</Strings>)";

TEST(StringTable, ReadsTheChosenColumnAndKeepsTheFirstDuplicate) {
    StringTable table;
    ASSERT_TRUE(table.load(kTable, "etext", "Xml/Wizzle"));
    EXPECT_EQ(table.text(1), "Tap the right answer!");
    EXPECT_EQ(table.text(2), "First hint");
    EXPECT_EQ(table.text(3), "") << "a missing column is empty, not English";
    // Loading again into the same table replaces its content. Id 2 had "First hint" from etext and
    // must now be empty, because its row has no artext; neither the old text nor English may show
    // through.
    ASSERT_TRUE(table.load(kTable, "artext", "Xml/Wizzle"));
    EXPECT_EQ(table.text(1), "اضغط على الإجابة الصحيحة!");
    EXPECT_EQ(table.text(2), "");
}

TEST(StringTable, MissingIdIsEmptyAndLogged) {
    StringTable table;
    ASSERT_TRUE(table.load(kTable, "etext", "Xml/Wizzle"));
    Log::clear_recent();
    EXPECT_EQ(table.text(999), "");
    EXPECT_TRUE(Log::contains("Xml/Wizzle has no text with id 999"));
}

// Several labels asking for the same missing id make one line, not one each.
TEST(StringTable, MissingIdIsLoggedOnce) {
    StringTable table;
    ASSERT_TRUE(table.load(kTable, "etext", "Xml/Wizzle"));
    Log::clear_recent();
    EXPECT_EQ(table.text(999), "");
    EXPECT_EQ(table.text(999), "");
    size_t lines = 0;
    for (const std::string& line : Log::recent()) lines += line.find("id 999") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

// A language the table has no column for at all: the log names the file and the column once,
// not once per text; a column that leaves out one entry is not missing.
TEST(StringTable, MissingLanguageColumnIsOneLogLine) {
    StringTable table;
    Log::clear_recent();
    ASSERT_TRUE(table.load(kTable, "artext", "Xml/Wizzle"));
    EXPECT_FALSE(Log::contains("column")) << "one entry with Arabic is a column";
    ASSERT_TRUE(table.load(kTable, "kotext", "Xml/Wizzle"));
    EXPECT_EQ(table.text(1), "");
    size_t lines = 0;
    for (const std::string& line : Log::recent())
        lines += line.find("Xml/Wizzle") != std::string::npos &&
                 line.find("\"kotext\" column") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

TEST(StringTable, BrokenDocumentsKeepWhatTheRulesSay) {
    struct Case {
        std::string what;
        std::string xml;
        bool ok;
        size_t kept;  // entries in the table afterwards (it held 4 good ones before)
    };
    // What is kept depends on where the load fails. A document that does not parse or has the
    // wrong root fails before its rows are read, and the 3 earlier entries stay. Once rows are
    // being read the old entries are gone: with ids 1, x, 3 the load keeps id 1, stops at x and
    // never reaches 3, so the size is 1.
    const std::vector<Case> cases = {
        {"not xml", "<Strings><s id=\"1\"", false, 3},
        {"no Strings root", "<Other><s id=\"1\" etext=\"x\"/></Other>", false, 3},
        {"id not a number stops there",
         "<Strings><s id=\"1\" etext=\"a\"/><s id=\"x\" etext=\"b\"/><s id=\"3\" etext=\"c\"/></Strings>", false, 1},
        {"text child stops there", "<Strings><s id=\"1\" etext=\"a\"/>stray<s id=\"3\"/></Strings>", false, 1},
    };
    for (const auto& c : cases) {
        // A fresh, filled table for each case, so that the count afterwards shows whether the
        // earlier entries survived.
        StringTable table;
        ASSERT_TRUE(table.load(kTable, "etext", "Xml/Wizzle"));
        Log::clear_recent();
        EXPECT_EQ(table.load(c.xml, "etext", "Xml/Wizzle"), c.ok) << c.what;
        EXPECT_EQ(table.size(), c.kept) << c.what;
        EXPECT_TRUE(Log::contains("string table")) << c.what << ": a clear log line";
    }
}

}  // namespace
}  // namespace wz::game
