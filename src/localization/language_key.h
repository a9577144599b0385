// The language keys a label's localizing components are keyed by, and the font rule they share.
#pragma once

#include <array>
#include <string>

#include "localization/text_language.h"

namespace wz {
class Text;
}  // namespace wz

namespace wz::game {

// One key per language the labels carry texts for, named like the string table's columns
// ("c" for "ctext"). Everything without a key of its own reads `e`.
enum class LanguageKey {
    c,
    e,
    es,
    f,
    j,
    g,
    r,
    p,
    id,
    hi,
    vn,
    tr,
    ar,
    po,
    th,
    du,
    cntr,
    ko,
    uk,
    ro
};

inline constexpr size_t kLanguageKeyCount = 20;
inline constexpr std::array<const char*, kLanguageKeyCount> kLanguageKeyNames = {
    "c",  "e",  "es", "f",  "j",  "g",  "r",    "p",  "id", "hi",
    "vn", "tr", "ar", "po", "th", "du", "cntr", "ko", "uk", "ro"};

inline const char* key_name(LanguageKey key) {
    return kLanguageKeyNames[size_t(key)];
}

// The key of a language; `hindi` says whether an Unknown language is Hindi (the device locale).
LanguageKey language_key(TextLanguage language, bool hindi);

// The key of the run's language. The Hindi check (which logs) is only made for Unknown.
LanguageKey current_language_key();

// The BCP 47 tag a label in that language tells the renderer, so shared ideographs take their
// Japanese, Korean or traditional forms; empty where the default forms serve.
const char* label_language_tag(LanguageKey key);

// Which font a label switches to by language: Thai gets the Thai font; Japanese, Korean,
// Romanian, Russian, Ukrainian, traditional Chinese and Hindi the wide-coverage font; Arabic is
// mirrored instead (ArReverse); everything else keeps the label's own font.
enum class RuleFont { Own, Arial, Thai, Mirrored };
RuleFont rule_font(LanguageKey key);

// Applies the rule's font to a label (nothing for Own and Mirrored), from UIManager's font
// fields, together with the label's language tag.
void apply_font_rule(Text& label, LanguageKey key);

// A label's size in a language. On a best-fit label the size is where the fit starts shrinking,
// so each language can still be given its own largest size there.
void set_label_size(Text& label, float size);

}  // namespace wz::game
