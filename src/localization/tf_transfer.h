// TFTransfer: shows the one of several language-specific objects (pictures with words in them)
// that belongs to the run's language.
#pragma once

#include "localization/language_key.h"
#include "platform/reflect/type_registry.h"

namespace wz::game {

class TFTransfer : public ComponentOf<TFTransfer> {
public:
    Ref<GameObject> cObject, eObject, esObject, fObject, jObject, gObject, rObject, pObject,
        idObject, hiObject, vnObject, trObject, arObject, poObject, thObject, duObject, cntrObject,
        koObject, ukObject, roObject;

    GameObject* object_for(LanguageKey key) const;
    // Shows the language's object; the others stay as the scene left them (normally hidden).
    void TrueOrFalseTransfer();

protected:
    void start() override { TrueOrFalseTransfer(); }
};

void register_tf_transfer_type(TypeRegistry& registry);

}  // namespace wz::game
