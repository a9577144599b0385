// FontSize's per-language sizes and FontFixed's per-language switch to the wide-coverage font.
#include "localization/font_size.h"

#include "localization/language_manager.h"
#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

using SizeField = int FontSize::*;
// Sizes labels by language and switches their fonts. FontSize finds its label in awake, then
// TransferSize, called from start or as a handler, turns the run's language into a key, reads the
// size through this table and applies the shared font rule. FontFixed works separately, from its
// own flags. The table must stay in LanguageKey order, because the key's number is the index:
// LanguageKey::j is 4, and entry 4 is jSize.
constexpr SizeField kSizes[kLanguageKeyCount] = {
    &FontSize::cSize,    &FontSize::eSize,  &FontSize::esSize, &FontSize::fSize,
    &FontSize::jSize,    &FontSize::gSize,  &FontSize::rSize,  &FontSize::pSize,
    &FontSize::idSize,   &FontSize::hiSize, &FontSize::vnSize, &FontSize::trSize,
    &FontSize::arSize,   &FontSize::poSize, &FontSize::thSize, &FontSize::duSize,
    &FontSize::cntrSize, &FontSize::koSize, &FontSize::ukSize, &FontSize::roSize};

}  // namespace

// Does no bounds check, so the key must be one of the declared enumerators.
int FontSize::size_for(LanguageKey key) const {
    return this->*kSizes[size_t(key)];
}

void FontSize::awake() {
    languageText = game_object()->get_component<Text>();
    if (!languageText)
        Log::warning("FontSize on '" + game_object()->name() + "' has no label beside it");
}

void FontSize::TransferSize() {
    Log::info(std::string("FontSize: ") + language_name(LanguageManager::language));
    Text* label = languageText.get();
    if (!label) return;
    const LanguageKey key = current_language_key();
    // Goes through set_label_size rather than setting font_size directly, so that a best-fit
    // label's limits move with the size.
    set_label_size(*label, float(size_for(key)));
    apply_font_rule(*label, key);
}

void FontFixed::start() {
    if (!fixedText) fixedText = game_object()->get_component<Text>();
    Text* label = fixedText.get();
    const UIManager* ui = UIManager::instance.get();
    // Without a UIManager there is no font to switch to, so the label keeps its own.
    if (!label || !ui) return;
    using L = TextLanguage;
    // Korean has a flag in the scene but never switches: its rule font is set elsewhere.
    const std::pair<L, bool> flags[] = {
        {L::Portuguese, pFixed}, {L::Vietnamese, vnFixed}, {L::Polish, poFixed},
        {L::Turkish, trFixed},   {L::French, frFixed},     {L::Spanish, esFixed},
        {L::German, gFixed},     {L::Romanian, roFixed},
    };
    // The run has one language and each appears once in the list, so at most one entry matches and
    // their order does not matter.
    for (auto [language, fixed] : flags)
        if (fixed && LanguageManager::language == language) label->font = ui->arialFont;
}

void register_font_size_types(TypeRegistry& r) {
    auto b = r.add<FontSize>("FontSize");
    b.field("languageText", &FontSize::languageText).field("stringTr", &FontSize::stringTr);
    // Names and members are paired by the same index, so k = 16 registers "cntrSize" for cntrSize.
    // Reordering either array alone would bind a name to another language's size.
    for (size_t k = 0; k < kLanguageKeyCount; ++k)
        b.field(std::string(kLanguageKeyNames[k]) + "Size", kSizes[k]);
    b.handler("TransferSize", &FontSize::TransferSize);

    r.add<FontFixed>("FontFixed")
        .field("fixedText", &FontFixed::fixedText)
        .field("esFixed", &FontFixed::esFixed)
        .field("gFixed", &FontFixed::gFixed)
        .field("pFixed", &FontFixed::pFixed)
        .field("vnFixed", &FontFixed::vnFixed)
        .field("poFixed", &FontFixed::poFixed)
        .field("trFixed", &FontFixed::trFixed)
        .field("frFixed", &FontFixed::frFixed)
        .field("koFixed", &FontFixed::koFixed)
        .field("roFixed", &FontFixed::roFixed);
}

}  // namespace wz::game
