// LanguageManager on a device: which language and column it picks, and a table that is not there.
#include "localization/language_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/class_state.h"
#include "core/register_game_types.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace wz::game {
namespace {

namespace fs = std::filesystem;

// Runs a LanguageManager inside a small engine whose device language and locale are set by hand,
// then reads back its static language and texts. Each test first writes a string table into a
// temporary folder, or leaves it out, and then calls make(), which switches the manager on; the
// choice of language and the loading of the table have happened by the time make() returns. The
// results are static, so a test that makes several managers resets the class state before each
// one.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<Strings>
  <Text id="1" etext="Wake the owl!" hitext="उल्लू को जगाओ!" jtext="フクロウを起こして！"/>
</Strings>)";

class LanguageManagerTest : public ::testing::Test {
protected:
    Engine engine;
    fs::path content;

    // The order matters: the resources are pointed at the temporary folder before a test makes a
    // manager, so the path Xml/Wizzle.xml resolves inside that folder. Clearing the log last means
    // Log::contains answers for the test itself.
    void SetUp() override {
        register_game_types();
        reset_game_class_state();
        // One folder per process and test: ctest runs the tests of this suite side by side.
        content = fs::temp_directory_path() /
                  ("wizzle-lang-" + std::to_string(getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(content / "Xml");
        engine.services().resources = Resources(content.string());
        Log::clear_recent();
    }
    void TearDown() override { fs::remove_all(content); }

    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // make() can read it. Opening it also truncates, so a loop can write one table after another.
    void write_table(const std::string& text) {
        std::ofstream(content / "Xml" / "Wizzle.xml") << text;
    }
    // Makes the manager as the main scene does, on a device with this language and locale.
    void make(const std::string& system_language, const std::string& locale,
              int override_value = 0) {
        engine.services().device.system_language = system_language;
        engine.services().device.locale = locale;
        GameObject* holder = engine.scene().create("Languages");
        // The holder stays inactive while the component is added, so myLanguage is already set
        // when activation starts the manager. With an active holder the override could arrive
        // after the language was chosen.
        holder->set_active(false);
        holder->add_component<LanguageManager>()->myLanguage = override_value;
        holder->set_active(true);
    }
};

TEST_F(LanguageManagerTest, PicksTheDeviceLanguageAndItsColumn) {
    struct Case {
        std::string system_language, locale;
        int override_value;
        TextLanguage language;
        std::string text;
    };
    // Language and column are separate results. Hindi has no language value of its own here: "hi"
    // and "hi_IN" both give Unknown, and the locale then selects hitext. With override 10 on an
    // en_US device the language is Unknown as well, but the locale is not Hindi, so the text comes
    // from etext.
    const std::vector<Case> cases = {
        {"en", "en_US", 0, TextLanguage::English, "Wake the owl!"},
        {"ja", "ja_JP", 0, TextLanguage::Japanese, "フクロウを起こして！"},
        {"Unknown", "hi", 0, TextLanguage::Unknown, "उल्लू को जगाओ!"},  // Hindi, by its locale
        {"Unknown", "hi_IN", 0, TextLanguage::Unknown, "उल्लू को जगाओ!"},
        {"it", "it_IT", 0, TextLanguage::Other, "Wake the owl!"},
        {"ja", "ja_JP", 2, TextLanguage::English, "Wake the owl!"},  // the scene's override
        {"en", "en_US", 10, TextLanguage::Unknown,
         "Wake the owl!"},                             // Hindi override, English locale
        {"fr", "fr_FR", 0, TextLanguage::French, ""},  // no French text: empty
    };
    write_table(kTable);
    for (const Case& c : cases) {
        // Without this the language and texts of the case before could still be in the static
        // fields and hide a failure.
        reset_game_class_state();
        make(c.system_language, c.locale, c.override_value);
        EXPECT_EQ(LanguageManager::language, c.language) << c.system_language << " " << c.locale;
        EXPECT_EQ(LanguageManager::Text(1), c.text) << c.system_language << " " << c.locale;
    }
    EXPECT_TRUE(Log::contains("************** current language : English ***************"));
    EXPECT_TRUE(Log::contains("========hi"));
}

TEST_F(LanguageManagerTest, AMissingTableLeavesEmptyTextsAndSaysSo) {
    make("en", "en_US");
    EXPECT_TRUE(Log::contains("string table: cannot read Xml/Wizzle.xml"));
    EXPECT_EQ(LanguageManager::Text(1), "");
    EXPECT_TRUE(Log::contains("no text with id 1"));
}

// Three kinds of damage are tried: XML that breaks off, text that is no XML, and a well-formed
// document with the wrong root. In each case the manager still comes up and Text gives an empty
// string.
TEST_F(LanguageManagerTest, ACorruptTableIsReportedNotFollowed) {
    const std::vector<std::string> broken = {
        "<Strings><Text id=\"1\" etext=\"cut off",
        "not xml at all",
        "<Other><Text id=\"1\" etext=\"x\"/></Other>",
    };
    for (const std::string& text : broken) {
        reset_game_class_state();
        // The expected message is the same for each table, so an old line left in the log would
        // let a later table pass unnoticed.
        Log::clear_recent();
        write_table(text);
        make("en", "en_US");
        EXPECT_TRUE(Log::contains("no level texts this run")) << text;
        EXPECT_EQ(LanguageManager::Text(1), "") << text;
    }
}

}  // namespace
}  // namespace wz::game
