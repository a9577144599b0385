// LgTransfer: a label's text, size and font in the run's language, from its own per-language
// fields (a static label) or from the string table (a level's question).
#pragma once

#include <string>

#include "localization/language_key.h"
#include "platform/reflect/type_registry.h"

namespace wz {
class Text;
}  // namespace wz

namespace wz::game {

// The sizes a label gets in a language nobody set a size for.
inline constexpr int kDefaultLabelSize = 60;
inline constexpr int kDefaultKoreanLabelSize = 50;
inline constexpr int kDefaultRomanianLabelSize = 55;

class LgTransfer : public ComponentOf<LgTransfer> {
public:
    // True: a static label whose texts are the fields below. False: the question label of a
    // level layout, whose text comes from the string table.
    bool isUI = false;
    // Mirrored a moment after it starts, once the button under it has settled.
    bool isStartButton = false;
    bool isAlignmentLeft = false;
    bool isAlignmentRight = false;
    Ref<Text> languageText;
    Ref<GameObject> languageImage;  // kept for the scene; nothing reads it

    std::string cString, eString, esString, fString, jString, gString, rString, pString, idString,
        hiString, vnString, trString, arString, poString, thString, duString, cntrString, koString,
        ukString, roString;
    int cSize = kDefaultLabelSize, eSize = kDefaultLabelSize, esSize = kDefaultLabelSize,
        fSize = kDefaultLabelSize, jSize = kDefaultLabelSize, gSize = kDefaultLabelSize,
        rSize = kDefaultLabelSize, pSize = kDefaultLabelSize, idSize = kDefaultLabelSize,
        hiSize = kDefaultLabelSize, vnSize = kDefaultLabelSize, trSize = kDefaultLabelSize,
        arSize = kDefaultLabelSize, poSize = kDefaultLabelSize, thSize = kDefaultLabelSize,
        duSize = kDefaultLabelSize, cntrSize = kDefaultLabelSize, koSize = kDefaultKoreanLabelSize,
        ukSize = kDefaultLabelSize, roSize = kDefaultRomanianLabelSize;
    // The question as loaded from the table.
    std::string stringTr;

    const std::string& string_for(LanguageKey key) const;
    int size_for(LanguageKey key) const;

    void TransferTitle();
    void TransferUI();
    void LoadString();

protected:
    void awake() override;
    void start() override;
};

void register_lg_transfer_type(TypeRegistry& registry);

}  // namespace wz::game
