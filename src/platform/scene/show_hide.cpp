// ShowHide: a binding's way to switch an object on or off.
#include "platform/scene/show_hide.h"

namespace wz {

void ShowHide::Show() {
    game_object()->set_active(true);
}

void ShowHide::Hide() {
    game_object()->set_active(false);
}

void register_show_hide_type(TypeRegistry& r) {
    r.add<ShowHide>("ShowHide").handler("Show", &ShowHide::Show).handler("Hide", &ShowHide::Hide);
}

}  // namespace wz
