// Shows and hides its own object from a binding, for layouts whose controls show something
// with no script in between (a panel opened by its button, a mark a pressed button leaves).
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {

class ShowHide : public ComponentOf<ShowHide> {
public:
    void Show();
    void Hide();
};

void register_show_hide_type(TypeRegistry& registry);

}  // namespace wz
