// Registration and boot-time reset of the select screens and the loading screen.
#include "flow/flow_screens.h"

#include "flow/async_load_scene.h"
#include "flow/cha_level_select.h"
#include "flow/christmas_level_select.h"
#include "flow/scroll_center_on_item.h"

namespace wz::game {

void register_flow_screen_types(TypeRegistry& r) {
    register_cha_level_select_types(r);
    register_christmas_level_select_type(r);
    register_scroll_center_on_item_type(r);
    register_async_load_scene_type(r);
}

void reset_flow_screen_class_state() {
    AsyncLoadScene::ResetClassState();
}

}  // namespace wz::game
