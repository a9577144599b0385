// Language keys from the chosen language, and the per-language font rule on a label.
#include "localization/language_key.h"

#include <algorithm>

#include "localization/language_manager.h"
#include "platform/ui/text.h"
#include "ui/ui_manager.h"

namespace wz::game {

// Reduces the chosen language to a key, and derives from that key what a label needs: its language
// tag, its font rule and its best-fit limits. current_language_key feeds the run's language in
// here, and apply_font_rule combines the tag and font lookups on one label. Both Chinese and
// ChineseSimplified share key c, while traditional has its own. An Unknown language becomes hi or
// e by the flag, which no other language looks at.
LanguageKey language_key(TextLanguage language, bool hindi) {
    using L = TextLanguage;
    switch (language) {
        case L::Chinese:
        case L::ChineseSimplified:
            return LanguageKey::c;
        case L::Spanish:
            return LanguageKey::es;
        case L::French:
            return LanguageKey::f;
        case L::Japanese:
            return LanguageKey::j;
        case L::German:
            return LanguageKey::g;
        case L::Russian:
            return LanguageKey::r;
        case L::Portuguese:
            return LanguageKey::p;
        case L::Indonesian:
            return LanguageKey::id;
        case L::Vietnamese:
            return LanguageKey::vn;
        case L::Turkish:
            return LanguageKey::tr;
        case L::Arabic:
            return LanguageKey::ar;
        case L::Polish:
            return LanguageKey::po;
        case L::Thai:
            return LanguageKey::th;
        case L::Dutch:
            return LanguageKey::du;
        case L::ChineseTraditional:
            return LanguageKey::cntr;
        case L::Korean:
            return LanguageKey::ko;
        case L::Ukrainian:
            return LanguageKey::uk;
        case L::Romanian:
            return LanguageKey::ro;
        case L::Unknown:
            return hindi ? LanguageKey::hi : LanguageKey::e;
        case L::English:
        case L::Other:
            break;
    }
    return LanguageKey::e;
}

LanguageKey current_language_key() {
    const TextLanguage language = LanguageManager::language;
    // The && order matters: the locale check runs, and logs, only once the language is known to be
    // Unknown.
    const bool hindi = language == TextLanguage::Unknown && LanguageManager::IsHindiOnAndroid();
    return language_key(language, hindi);
}

const char* label_language_tag(LanguageKey key) {
    switch (key) {
        case LanguageKey::j:
            return "ja";
        case LanguageKey::ko:
            return "ko";
        case LanguageKey::cntr:
            return "zh-Hant";
        default:
            return "";
    }
}

RuleFont rule_font(LanguageKey key) {
    switch (key) {
        case LanguageKey::th:
            return RuleFont::Thai;
        case LanguageKey::j:
        case LanguageKey::ko:
        case LanguageKey::ro:
        case LanguageKey::r:
        case LanguageKey::uk:
        case LanguageKey::cntr:
        case LanguageKey::hi:
            return RuleFont::Arial;
        case LanguageKey::ar:
            return RuleFont::Mirrored;
        default:
            return RuleFont::Own;
    }
}

void apply_font_rule(Text& label, LanguageKey key) {
    // Done before the UIManager check, so the tag is set even when no fonts are available. An
    // empty tag is not written, so a label keeps the language it already had.
    if (const char* tag = label_language_tag(key); *tag) label.language = tag;
    const UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    switch (rule_font(key)) {
        case RuleFont::Arial:
            label.font = ui->arialFont;
            break;
        case RuleFont::Thai:
            label.font = ui->notoThaiFont;
            break;
        case RuleFont::Own:
        // Mirrored changes no font here, because ArReverse::FixArText sets the mirror font
        // together with the turn; one without the other would not read properly.
        case RuleFont::Mirrored:
            break;
    }
}

void set_label_size(Text& label, float size) {
    label.font_size = size;
    // The limits matter only to best-fit labels; others are left with just the new font size.
    if (!label.best_fit) return;
    label.best_fit_max = size;
    // Lowers the minimum when needed so it never exceeds the new maximum: with a minimum of 30,
    // size 20 gives 20 and 20, while size 50 gives 30 and 50.
    label.best_fit_min = std::min(label.best_fit_min, size);
}

}  // namespace wz::game
