// The ad network's words: which language a device code gets, and countdowns that keep their
// seconds in every language.
#include "platform/services/ad_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace wz {
namespace {

// Checks the advert wording by what comes out of it. One test looks up titles by device code, with
// unmatched codes falling back to English; the other fills both countdown patterns of each listed
// language with 7 and searches the resulting text.
TEST(AdCopy, ADeviceCodeFindsItsLanguageAndAnyOtherGetsEnglish) {
    struct Case {
        const char* code;
        const char* title;
    };
    // Both "-" and "_" separate a region, and "zh-Hant" must win over plain "zh". "dex" starts
    // like "de" but is a different code, so matching bare prefixes would fail here.
    const Case cases[] = {
        {"en", "Advertisement"},  {"de", "Werbung"},       {"pt-BR", "Anúncio"},
        {"pt_PT", "Anúncio"},     {"zh", "广告"},          {"zh-Hant", "廣告"},
        {"zh-Hant-TW", "廣告"},   {"it", "Advertisement"}, {"", "Advertisement"},
        {"dex", "Advertisement"},
    };
    for (const Case& c : cases) EXPECT_STREQ(ad_copy_for(c.code).title, c.title) << c.code;
}

// A phone that reports its language as unknown (Hindi, on the phones the game runs on) is
// still read by its locale; a known language wins over the locale.
TEST(AdCopy, AnUnknownLanguageFallsBackOnTheLocale) {
    struct Case {
        const char* language;
        const char* locale;
        const char* title;
    };
    const Case cases[] = {
        {"Unknown", "hi", "विज्ञापन"}, {"Unknown", "hi_IN", "विज्ञापन"},
        {"de", "hi_IN", "Werbung"},   {"Unknown", "it_IT", "Advertisement"},
        {"", "", "Advertisement"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(ad_copy_for(c.language, c.locale).title, c.title)
            << c.language << " / " << c.locale;
}

TEST(AdCopy, EveryLanguageHasItsOwnWordsAndCountdownsThatShowTheSeconds) {
    for (const char* code : {"en", "ar", "zh", "zh-Hant", "nl", "fr", "de", "id", "ja", "ko",
                             "pl", "pt", "ro", "ru",      "es", "th", "tr", "uk", "vi", "hi"}) {
        const AdCopy& copy = ad_copy_for(code);
        for (const char* pattern : {copy.reward_in, copy.ends_in}) {
            const std::string text = ad_countdown(pattern, 7);
            EXPECT_NE(text.find('7'), std::string::npos) << code << ": " << pattern;
            EXPECT_EQ(text.find("{n}"), std::string::npos) << code << ": " << pattern;
        }
        // The banner shows its badge and caption side by side: a caption that only says the
        // badge's word again reads "Ad Ad".
        EXPECT_EQ(std::string(copy.caption).find(copy.badge), std::string::npos)
            << code << ": " << copy.caption;
        EXPECT_STRNE(copy.caption, copy.title) << code;
        if (std::string(code) != "en") {
            EXPECT_STRNE(copy.title, ad_copy_for("en").title) << code;
            EXPECT_STRNE(copy.badge, ad_copy_for("en").badge) << code;
        }
    }
}

}  // namespace
}  // namespace wz
