// The languages the game tells apart, the scene's override of the device language, and columns.
#pragma once

#include <string>
#include <string_view>

namespace wz::game {

enum class TextLanguage {
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Indonesian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
    Other,  // any language the device reports that the game has no column for
};

// The scene's override; values outside 1-20 behave as Default.
enum class MyLanguage {
    Default = 0,
    ChineseSimplified = 1,
    English = 2,
    Spanish = 3,
    French = 4,
    Japanese = 5,
    German = 6,
    Russian = 7,
    Portuguese = 8,
    Indonesian = 9,
    Hindi = 10,
    Vietnamese = 11,
    Turkish = 12,
    Arabic = 13,
    Polish = 14,
    Thai = 15,
    Dutch = 16,
    ChineseTraditional = 17,
    Korean = 18,
    Ukrainian = 19,
    Romanian = 20,
};

const char* language_name(TextLanguage language);

// What the platform's system-language query reports for a device language code such as "ja" or
// "zh-Hant". A Hindi device reports Unknown; a language without a column reports Other.
TextLanguage system_language_from_code(std::string_view code);

// The language in use: the override when it names one, else the device's.
TextLanguage choose_language(int my_language, TextLanguage system_language);

// True exactly when the device locale's language code is "hi".
bool locale_code_is_hindi(std::string_view locale_code);

// The table column read for a language ("etext" for English and all without a column).
const char* column_for(TextLanguage language, bool hindi_locale);

}  // namespace wz::game
