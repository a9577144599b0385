// LgTransfer's two modes: static UI labels and the level question read from the string table.
#include "localization/lg_transfer.h"

#include "core/object_names.h"
#include "localization/ar_reverse.h"
#include "localization/language_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

namespace wz::game {
namespace {

// A start button is mirrored this long after it starts.
constexpr float kStartButtonMirrorDelay = 0.1f;

using StringField = std::string LgTransfer::*;
using SizeField = int LgTransfer::*;

// The fields of each key, in LanguageKey order.
constexpr StringField kStrings[kLanguageKeyCount] = {
    &LgTransfer::cString,    &LgTransfer::eString,  &LgTransfer::esString, &LgTransfer::fString,
    &LgTransfer::jString,    &LgTransfer::gString,  &LgTransfer::rString,  &LgTransfer::pString,
    &LgTransfer::idString,   &LgTransfer::hiString, &LgTransfer::vnString, &LgTransfer::trString,
    &LgTransfer::arString,   &LgTransfer::poString, &LgTransfer::thString, &LgTransfer::duString,
    &LgTransfer::cntrString, &LgTransfer::koString, &LgTransfer::ukString, &LgTransfer::roString};
// Parallel to kStrings: both are indexed by the numeric value of the key, so a language must sit
// at the same position in both. A list left one entry short still compiles and ends in a null
// member pointer.
constexpr SizeField kSizes[kLanguageKeyCount] = {
    &LgTransfer::cSize,    &LgTransfer::eSize,  &LgTransfer::esSize, &LgTransfer::fSize,
    &LgTransfer::jSize,    &LgTransfer::gSize,  &LgTransfer::rSize,  &LgTransfer::pSize,
    &LgTransfer::idSize,   &LgTransfer::hiSize, &LgTransfer::vnSize, &LgTransfer::trSize,
    &LgTransfer::arSize,   &LgTransfer::poSize, &LgTransfer::thSize, &LgTransfer::duSize,
    &LgTransfer::cntrSize, &LgTransfer::koSize, &LgTransfer::ukSize, &LgTransfer::roSize};

}  // namespace

// No range check: the key must be below kLanguageKeyCount. The reference points at the component's
// own field, so it lives only as long as the component.
const std::string& LgTransfer::string_for(LanguageKey key) const {
    return this->*kStrings[size_t(key)];
}

int LgTransfer::size_for(LanguageKey key) const {
    return this->*kSizes[size_t(key)];
}

// The label is taken from this same object and replaces whatever languageText held before. When
// there is none, the warning here is the only sign, since the transfer methods then return
// quietly.
void LgTransfer::awake() {
    languageText = game_object()->get_component<Text>();
    if (!languageText)
        Log::warning("LgTransfer on '" + game_object()->name() + "' has no label beside it");
}

void LgTransfer::start() {
    if (isUI)
        TransferUI();
    else
        TransferTitle();
}

// The level's number comes from the name of the parent object, not from the game state. Without a
// number in it, the label and stringTr stay as they were.
void LgTransfer::LoadString() {
    Text* label = languageText.get();
    GameObject* layout = game_object()->parent();
    if (!label || !layout) return;
    const std::optional<int> n = level_number_from_name(layout->name());
    if (!n) {
        Log::warning("LgTransfer: '" + layout->name() + "' carries no level text number");
        return;
    }
    // Question ids are four apart, starting at 1: number 1 reads id 1, number 2 reads id 5 and
    // number 3 reads id 9.
    stringTr = LanguageManager::Text(4 * *n - 3);
    label->text = stringTr;
}

// The text is loaded first because the Arabic fix works on what the label already holds. If
// loading finds no number, size and font are still applied to the text that is there.
void LgTransfer::TransferTitle() {
    LoadString();
    Text* label = languageText.get();
    if (!label) return;
    const LanguageKey key = current_language_key();
    set_label_size(*label, float(size_for(key)));
    if (key == LanguageKey::ar) {
        ArReverse::FixArText(label);
        // A question is aligned left unless isAlignmentRight is set; isAlignmentLeft is not
        // consulted here.
        label->alignment = isAlignmentRight ? TextAlign::MiddleRight : TextAlign::MiddleLeft;
        return;
    }
    apply_font_rule(*label, key);
}

void LgTransfer::TransferUI() {
    Text* label = languageText.get();
    if (!label) return;
    const LanguageKey key = current_language_key();
    label->text = string_for(key);
    set_label_size(*label, float(size_for(key)));
    if (key != LanguageKey::ar) {
        apply_font_rule(*label, key);
        return;
    }
    // Only the mirroring waits; text and size are already set and the alignment follows at once.
    // The callback reads languageText again when it fires instead of keeping the label pointer
    // from now.
    if (isStartButton)
        engine()->timers().after(
            kStartButtonMirrorDelay, [this] { ArReverse::FixArText(languageText.get()); }, this);
    else
        ArReverse::FixArText(label);
    // With both flags set, right wins because it is tested last. With neither, the alignment is
    // left alone, unlike in TransferTitle.
    if (isAlignmentLeft) label->alignment = TextAlign::MiddleLeft;
    if (isAlignmentRight) label->alignment = TextAlign::MiddleRight;
}

void register_lg_transfer_type(TypeRegistry& r) {
    auto b = r.add<LgTransfer>("LgTransfer");
    b.field("isUI", &LgTransfer::isUI)
        .field("isStartButton", &LgTransfer::isStartButton)
        .field("isAlignmentLeft", &LgTransfer::isAlignmentLeft)
        .field("isAlignmentRight", &LgTransfer::isAlignmentRight)
        .field("languageText", &LgTransfer::languageText)
        .field("languageImage", &LgTransfer::languageImage)
        .field("stringTr", &LgTransfer::stringTr);
    // Names and fields are paired by position, so kLanguageKeyNames must follow the same order as
    // kStrings and kSizes, or scene data would land in another language's field.
    for (size_t k = 0; k < kLanguageKeyCount; ++k) {
        b.field(std::string(kLanguageKeyNames[k]) + "String", kStrings[k]);
        b.field(std::string(kLanguageKeyNames[k]) + "Size", kSizes[k]);
    }
    b.handler("TransferTitle", &LgTransfer::TransferTitle)
        .handler("TransferUI", &LgTransfer::TransferUI)
        .handler("LoadString", &LgTransfer::LoadString);
}

}  // namespace wz::game
