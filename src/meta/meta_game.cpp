// Registration and boot-time reset of the meta-game's components.
#include "meta/meta_game.h"

#include "meta/ach_panel_manager.h"
#include "meta/christmas_countdown.h"
#include "meta/claim_panel_manager.h"
#include "meta/count_time.h"
#include "meta/daily_manager.h"
#include "meta/daily_reward_panel.h"
#include "meta/daily_sign_ui.h"
#include "meta/enhance_scroll_view.h"
#include "meta/full_screen_timer.h"
#include "meta/on_cha_claim_button.h"
#include "meta/panel_links.h"
#include "meta/set_progress_bar.h"
#include "meta/skin_item.h"
#include "meta/skin_manager.h"

namespace wz::game {

// Gathers the meta-game's set-up into two calls: this one passes the same registry to the register
// function of each component family, and the one below resets the state that three of the
// components keep at class level. A new family is hooked in by one more call here, and by one
// below if it has such state.
void register_meta_game_types(TypeRegistry& r) {
    register_panel_link_types(r);
    register_claim_panel_manager_type(r);
    register_ach_panel_manager_type(r);
    register_set_progress_bar_type(r);
    register_on_cha_claim_button_type(r);
    register_christmas_countdown_type(r);
    register_count_time_type(r);
    register_full_screen_timer_type(r);
    register_skin_item_type(r);
    register_enhance_scroll_view_types(r);
    register_skin_manager_type(r);
    register_daily_manager_type(r);
    register_daily_reward_panel_type(r);
    register_daily_sign_ui_type(r);
}

// These are static calls, so no component instance has to exist yet.
void reset_meta_game_class_state() {
    ChristmasCountdown::ResetClassState();
    SkinManager::ResetClassState();
    DailyManager::ResetClassState();
}

}  // namespace wz::game
