// TFTransfer's choice of object by language key.
#include "localization/tf_transfer.h"

#include "platform/scene/game_object.h"

namespace wz::game {
namespace {

using ObjectField = Ref<GameObject> TFTransfer::*;
// Indexed by the numeric value of the key, so the order must be that of LanguageKey; swapping two
// entries would show another language's picture.
constexpr ObjectField kObjects[kLanguageKeyCount] = {
    &TFTransfer::cObject,    &TFTransfer::eObject,  &TFTransfer::esObject, &TFTransfer::fObject,
    &TFTransfer::jObject,    &TFTransfer::gObject,  &TFTransfer::rObject,  &TFTransfer::pObject,
    &TFTransfer::idObject,   &TFTransfer::hiObject, &TFTransfer::vnObject, &TFTransfer::trObject,
    &TFTransfer::arObject,   &TFTransfer::poObject, &TFTransfer::thObject, &TFTransfer::duObject,
    &TFTransfer::cntrObject, &TFTransfer::koObject, &TFTransfer::ukObject, &TFTransfer::roObject};

}  // namespace

// The result is null when the scene sets no object for the language, so callers must test it.
GameObject* TFTransfer::object_for(LanguageKey key) const {
    return (this->*kObjects[size_t(key)]).get();
}

// Only switches an object on. Calling it again after a language change would leave the earlier
// object showing as well.
void TFTransfer::TrueOrFalseTransfer() {
    if (GameObject* shown = object_for(current_language_key())) shown->set_active(true);
}

void register_tf_transfer_type(TypeRegistry& r) {
    auto b = r.add<TFTransfer>("TFTransfer");
    // Pairs each name with its field by position, as kObjects is indexed by key.
    for (size_t k = 0; k < kLanguageKeyCount; ++k)
        b.field(std::string(kLanguageKeyNames[k]) + "Object", kObjects[k]);
    b.handler("TrueOrFalseTransfer", &TFTransfer::TrueOrFalseTransfer);
}

}  // namespace wz::game
