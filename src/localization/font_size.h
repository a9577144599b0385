// FontSize and FontFixed: a label's size and font by language, for labels whose text is set
// elsewhere (by code or by the layout).
#pragma once

#include <string>

#include "localization/language_key.h"
#include "localization/lg_transfer.h"
#include "platform/reflect/type_registry.h"

namespace wz {
class Text;
}  // namespace wz

namespace wz::game {

class FontSize : public ComponentOf<FontSize> {
public:
    Ref<Text> languageText;
    int cSize = kDefaultLabelSize, eSize = kDefaultLabelSize, esSize = kDefaultLabelSize,
        fSize = kDefaultLabelSize, jSize = kDefaultLabelSize, gSize = kDefaultLabelSize,
        rSize = kDefaultLabelSize, pSize = kDefaultLabelSize, idSize = kDefaultLabelSize,
        hiSize = kDefaultLabelSize, vnSize = kDefaultLabelSize, trSize = kDefaultLabelSize,
        arSize = kDefaultLabelSize, poSize = kDefaultLabelSize, thSize = kDefaultLabelSize,
        duSize = kDefaultLabelSize, cntrSize = kDefaultLabelSize, koSize = kDefaultLabelSize,
        ukSize = kDefaultLabelSize, roSize = kDefaultRomanianLabelSize;
    std::string stringTr;  // kept for the scene; nothing reads it

    int size_for(LanguageKey key) const;
    // The size of the run's language and the font rule; Arabic is sized but not mirrored.
    void TransferSize();

protected:
    void awake() override;
    void start() override { TransferSize(); }
};

// Switches a label to the wide-coverage font in the languages whose flag is set, for labels
// whose own font lacks some of their letters or looks wrong with them.
class FontFixed : public ComponentOf<FontFixed> {
public:
    Ref<Text> fixedText;
    bool esFixed = false, gFixed = false, pFixed = false, vnFixed = false, poFixed = false,
         trFixed = false, frFixed = false, koFixed = false, roFixed = false;

protected:
    void start() override;
};

void register_font_size_types(TypeRegistry& registry);

}  // namespace wz::game
