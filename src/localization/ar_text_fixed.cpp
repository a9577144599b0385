// ArTextFixed: the scene's Arabic line through the platform's Arabic shaper.
#include "localization/ar_text_fixed.h"

#include "localization/ar_reverse.h"
#include "localization/language_manager.h"
#include "platform/scene/game_object.h"
#include "platform/services/arabic_shaper.h"
#include "platform/ui/text.h"

namespace wz::game {

// Runs once and acts only in Arabic, taking the label from its own object if none was set. The two
// paths are alternatives: a non-empty str replaces the label's text with its shaped form, and an
// empty one leaves the text and mirrors the label.
void ArTextFixed::start() {
    if (LanguageManager::language != TextLanguage::Arabic) return;
    if (!targetTxt) targetTxt = game_object()->get_component<Text>();
    Text* label = targetTxt.get();
    if (!label) return;
    if (str.empty())
        ArReverse::FixArText(label);
    else
        label->text = shape_arabic(str);
}

void register_ar_text_fixed_type(TypeRegistry& r) {
    r.add<ArTextFixed>("ArTextFixed")
        .field("str", &ArTextFixed::str)
        .field("targetTxt", &ArTextFixed::targetTxt);
}

}  // namespace wz::game
