// ShellCall: what a part's bindings would otherwise have no way to reach.
#include "meta/panel_links.h"

#include "platform/base/log.h"
#include "platform/reflect/event.h"
#include "platform/ui/button.h"
#include "ui/ui_manager.h"

namespace wz::game {

void ShellCall::awake() {
    // Without a Button on the same object no click is hooked up.
    if (Button* button = game_object()->get_component<Button>())
        button->on_click.add_listener([this] { Call(); }, this);
}

// The name is looked up at each call, so a changed operation counts from the next click; with no
// UIManager the click is dropped unlogged.
void ShellCall::Call() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    if (!call_handler(*ui, operation, Value{}))
        Log::warning("ShellCall on " + game_object()->name() + ": UIManager has no operation \"" +
                     operation + "\"");
}

void register_panel_link_types(TypeRegistry& r) {
    r.add<ShellCall>("ShellCall")
        .field("operation", &ShellCall::operation)
        .handler("Call", &ShellCall::Call);
}

}  // namespace wz::game
