// Tests for the XML helpers: errors point at the line and column where parsing stopped.
#include "platform/services/xml.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

// Feeds good and broken text to the XML helpers and checks the outcome and the error string. An
// error starts with the file name given by the caller, followed by line and column for bad text,
// or by a plain reason for an unreadable file.
TEST(Xml, ParsesGoodDocuments) {
    pugi::xml_document doc;
    std::string error;
    ASSERT_TRUE(parse_xml(doc, "<layout><button name=\"ok\"/></layout>", "menu.xml", &error))
        << error;
    EXPECT_STREQ(doc.child("layout").child("button").attribute("name").value(), "ok");
}

TEST(Xml, ErrorsNameFileLineAndColumn) {
    struct Case {
        const char* text;
        const char* where;
    };
    // Most cases pin only the line. Empty text has no position of its own and reports 1:1.
    const Case cases[] = {
        {"<a>\n  <b>\n</a>", "menu.xml:3:"},
        {"<a x=1/>", "menu.xml:1:"},
        {"", "menu.xml:1:1:"},
        {"<a>\n\n  <b attr=\"x></b>", "menu.xml:3:"},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        std::string error;
        EXPECT_FALSE(parse_xml(doc, c.text, "menu.xml", &error)) << c.text;
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
    }
    pugi::xml_document doc;
    std::string error;
    EXPECT_FALSE(parse_xml(doc, "<a>\n  <b>\n</a>", "menu.xml", &error));
    EXPECT_EQ(error.substr(0, 13), "menu.xml:3:3:") << error;
}

TEST(Xml, MissingFileIsAnError) {
    pugi::xml_document doc;
    std::string error;
    EXPECT_FALSE(parse_xml_file(doc, "/nonexistent/layout.xml", &error));
    EXPECT_EQ(error, "/nonexistent/layout.xml: cannot read the file");
}

}  // namespace
}  // namespace wz
