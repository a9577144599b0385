// Language choice: device codes to languages, the override table, and the string-table columns.
#include "localization/text_language.h"

#include <utility>

namespace wz::game {

// The switch has no default, so a compiler can warn when a new enumerator lacks a name. The
// returned literals live for the whole run and need no freeing.
const char* language_name(TextLanguage language) {
    switch (language) {
        case TextLanguage::Arabic: return "Arabic";
        case TextLanguage::Chinese: return "Chinese";
        case TextLanguage::ChineseSimplified: return "ChineseSimplified";
        case TextLanguage::ChineseTraditional: return "ChineseTraditional";
        case TextLanguage::Dutch: return "Dutch";
        case TextLanguage::English: return "English";
        case TextLanguage::French: return "French";
        case TextLanguage::German: return "German";
        case TextLanguage::Indonesian: return "Indonesian";
        case TextLanguage::Japanese: return "Japanese";
        case TextLanguage::Korean: return "Korean";
        case TextLanguage::Polish: return "Polish";
        case TextLanguage::Portuguese: return "Portuguese";
        case TextLanguage::Romanian: return "Romanian";
        case TextLanguage::Russian: return "Russian";
        case TextLanguage::Spanish: return "Spanish";
        case TextLanguage::Thai: return "Thai";
        case TextLanguage::Turkish: return "Turkish";
        case TextLanguage::Ukrainian: return "Ukrainian";
        case TextLanguage::Vietnamese: return "Vietnamese";
        case TextLanguage::Unknown: return "Unknown";
        case TextLanguage::Other: return "Other";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

// Matches the whole code, case-sensitively, with no fallback from a region to its language.
// "zh-Hant" has its own entry, while "pt-BR" equals none and becomes Other, which column_for turns
// into "etext". A regional code therefore needs its own row or must be shortened by the caller.
TextLanguage system_language_from_code(std::string_view code) {
    static constexpr std::pair<std::string_view, TextLanguage> kCodes[] = {
        {"ar", TextLanguage::Arabic},        {"zh", TextLanguage::ChineseSimplified},
        {"zh-Hans", TextLanguage::ChineseSimplified},
        {"zh-Hant", TextLanguage::ChineseTraditional},
        {"nl", TextLanguage::Dutch},         {"en", TextLanguage::English},
        {"fr", TextLanguage::French},        {"de", TextLanguage::German},
        {"id", TextLanguage::Indonesian},    {"ja", TextLanguage::Japanese},
        {"ko", TextLanguage::Korean},        {"pl", TextLanguage::Polish},
        {"pt", TextLanguage::Portuguese},    {"ro", TextLanguage::Romanian},
        {"ru", TextLanguage::Russian},       {"es", TextLanguage::Spanish},
        {"th", TextLanguage::Thai},          {"tr", TextLanguage::Turkish},
        {"uk", TextLanguage::Ukrainian},     {"vi", TextLanguage::Vietnamese},
        {"hi", TextLanguage::Unknown},
        {"Unknown", TextLanguage::Unknown},  // what the platform itself says for a Hindi device
    };
    // The order of the rows does not matter, since no code appears twice and prefixes are not
    // compared.
    for (auto [c, lang] : kCodes)
        if (c == code) return lang;
    return TextLanguage::Other;
}

// Any int may be passed, because a scoped enum is backed by int and the cast is defined for all of
// its values. For example, 6 gives German whatever the device says, while 0, 21 or -1 matches no
// returning case and gives system_language.
TextLanguage choose_language(int my_language, TextLanguage system_language) {
    switch (static_cast<MyLanguage>(my_language)) {
        // The override yields Chinese, whereas the device code "zh" yields ChineseSimplified. Both
        // read the same column, but code that compares languages directly has to accept either
        // value.
        case MyLanguage::ChineseSimplified: return TextLanguage::Chinese;
        case MyLanguage::English: return TextLanguage::English;
        case MyLanguage::Spanish: return TextLanguage::Spanish;
        case MyLanguage::French: return TextLanguage::French;
        case MyLanguage::Japanese: return TextLanguage::Japanese;
        case MyLanguage::German: return TextLanguage::German;
        case MyLanguage::Russian: return TextLanguage::Russian;
        case MyLanguage::Portuguese: return TextLanguage::Portuguese;
        case MyLanguage::Indonesian: return TextLanguage::Indonesian;
        // TextLanguage has no Hindi value, so Unknown stands in for it, as it does for the device
        // code "hi". Telling Hindi apart afterwards takes the separate locale flag given to
        // column_for.
        case MyLanguage::Hindi: return TextLanguage::Unknown;
        case MyLanguage::Vietnamese: return TextLanguage::Vietnamese;
        case MyLanguage::Turkish: return TextLanguage::Turkish;
        case MyLanguage::Arabic: return TextLanguage::Arabic;
        case MyLanguage::Polish: return TextLanguage::Polish;
        case MyLanguage::Thai: return TextLanguage::Thai;
        case MyLanguage::Dutch: return TextLanguage::Dutch;
        case MyLanguage::ChineseTraditional: return TextLanguage::ChineseTraditional;
        case MyLanguage::Korean: return TextLanguage::Korean;
        case MyLanguage::Ukrainian: return TextLanguage::Ukrainian;
        case MyLanguage::Romanian: return TextLanguage::Romanian;
        case MyLanguage::Default: break;
    }
    // Default and every number outside the enumerators end up here.
    return system_language;
}

// Compares the complete string, so "hi-IN" is not accepted; the caller must pass the bare language
// code.
bool locale_code_is_hindi(std::string_view locale_code) { return locale_code == "hi"; }

// The flag matters for Unknown alone: French with a Hindi locale still gives "ftext". The names
// must match the attribute names in the table document exactly, since StringTable::load looks the
// column up by name and reads an empty text when it is absent.
const char* column_for(TextLanguage language, bool hindi_locale) {
    switch (language) {
        case TextLanguage::Arabic: return "artext";
        case TextLanguage::Chinese:
        case TextLanguage::ChineseSimplified: return "ctext";
        case TextLanguage::ChineseTraditional: return "cntrtext";
        case TextLanguage::Dutch: return "dutext";
        case TextLanguage::French: return "ftext";
        case TextLanguage::German: return "gtext";
        case TextLanguage::Indonesian: return "idtext";
        case TextLanguage::Japanese: return "jtext";
        case TextLanguage::Korean: return "kotext";
        case TextLanguage::Polish: return "potext";
        case TextLanguage::Portuguese: return "ptext";
        case TextLanguage::Romanian: return "rotext";
        case TextLanguage::Russian: return "rtext";
        case TextLanguage::Spanish: return "estext";
        case TextLanguage::Thai: return "thtext";
        case TextLanguage::Turkish: return "trtext";
        case TextLanguage::Ukrainian: return "uktext";
        case TextLanguage::Vietnamese: return "vntext";
        // Unknown alone cannot say whether the language is Hindi, so the flag decides: true gives
        // "hitext", false falls back to English.
        case TextLanguage::Unknown: return hindi_locale ? "hitext" : "etext";
        case TextLanguage::English:
        case TextLanguage::Other: return "etext";
    }
    // Also English, so that a value outside the enumerators still names a column.
    return "etext";
}

}  // namespace wz::game
