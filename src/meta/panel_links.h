// A link a layout part uses to reach the shell: calling a UIManager operation from a button
// inside a part that cannot name UIManager. (Showing or hiding a panel from a binding is the
// engine's ShowHide.)
#pragma once

#include <string>

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz::game {

// On a button: a click calls the UIManager operation named `operation` (a registered handler
// without an argument). An unknown name is logged once it is clicked.
class ShellCall : public ComponentOf<ShellCall> {
public:
    std::string operation;

    void Call();

protected:
    void awake() override;
};

void register_panel_link_types(TypeRegistry& registry);

}  // namespace wz::game
