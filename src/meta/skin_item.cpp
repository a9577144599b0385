// SkinItem: the saved video count replaces the layout's once any video was watched.
#include "meta/skin_item.h"

#include "core/object_names.h"
#include "core/tag_ids.h"
#include "platform/engine.h"
#include "platform/services/services.h"

namespace wz::game {

void SkinItem::awake() {
    if (auto n = index_in_parentheses(game_object()->name())) skinIndex = *n;
    PrefsStore& prefs = *engine()->services().prefs;
    const std::string key = TagIDs::skinVideoNum(skinIndex);
    if (prefs.has_key(key)) lockedVideoNum = prefs.get_int(key, lockedVideoNum);
}

void register_skin_item_type(TypeRegistry& r) {
    r.add<SkinItem>("SkinItem")
        .field("skinStateNum", &SkinItem::skinStateNum)
        .field("lockedVideoNum", &SkinItem::lockedVideoNum);
}

}  // namespace wz::game
