// The rating's links: the mail escaping byte by byte, and the store and feedback links it builds.
#include "meta/rate_link.h"

#include <gtest/gtest.h>

namespace wz::game {
namespace {

TEST(MailEscaping, SpacesBecomePercentTwentyAndEverythingUnsafeIsEscaped) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"", ""},
        {"Wizzle", "Wizzle"},
        {"a b", "a%20b"},
        {"1+1", "1%2B1"},  // a plus of the text is not a space
        {"a + b", "a%20%2B%20b"},
        {"*-._", "*-._"},              // the form escaping keeps these four
        {"~!'()", "%7E%21%27%28%29"},  // and nothing else of the punctuation
        {"[5 Stars]", "%5B5%20Stars%5D"},
        {"a&b=c?d#e/f", "a%26b%3Dc%3Fd%23e%2Ff"},
        {"%20", "%2520"},
        {"line\nnext", "line%0Anext"},
        {"café", "caf%C3%A9"},  // UTF-8 bytes, capital hex
        {"키", "%ED%82%A4"},
    };
    for (const Case& c : cases) EXPECT_EQ(escape_for_mail(c.text), c.escaped) << c.text;
}

TEST(RatingLinks, TheStorePageNamesTheApplication) {
    EXPECT_EQ(store_page_link("org.wizzle.game"),
              "https://play.google.com/store/apps/details?id=org.wizzle.game");
}

TEST(RatingLinks, TheMailCarriesTheStarsOnlyWhenAsked) {
    struct Case {
        int rating;
        bool include;
        const char* link;
    };
    const Case cases[] = {
        {2, true, "mailto:me@x.example?subject=Hi%20there%20%5B2%20Stars%5D&body=So%20so."},
        {3, true, "mailto:me@x.example?subject=Hi%20there%20%5B3%20Stars%5D&body=So%20so."},
        {2, false, "mailto:me@x.example?subject=Hi%20there&body=So%20so."},
        {0, false, "mailto:me@x.example?subject=Hi%20there&body=So%20so."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(feedback_mail_link("me@x.example", "Hi there", "So so.", c.rating, c.include),
                  c.link)
            << c.rating << (c.include ? " with" : " without") << " the rating";
}

}  // namespace
}  // namespace wz::game
