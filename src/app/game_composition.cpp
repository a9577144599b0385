// The composition root: the one file that knows every layer. It registers the game's component
// families and every level, fills in the hooks the core declares, and lists the classes with
// class-wide state, so that the core below them all names none of them.
#include "core/class_state.h"
#include "core/event_center.h"
#include "core/game_hooks.h"
#include "core/game_manager.h"
#include "core/level_script.h"
#include "core/quick_test.h"
#include "core/register_game_types.h"
#include "flow/cha_level_manager.h"
#include "flow/christmas_level_manager.h"
#include "flow/flow_hooks.h"
#include "flow/flow_screens.h"
#include "flow/game_boot.h"
#include "flow/level_catalog.h"
#include "flow/level_manager.h"
#include "flow/level_select.h"
#include "localization/language_manager.h"
#include "localization/register_localization.h"
#include "meta/audio_manager.h"
#include "meta/meta_game.h"
#include "meta/rate_manager.h"
#include "meta/vibrator_manager.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "toolkit/drag_limit.h"
#include "toolkit/register_toolkit.h"
#include "ui/ad_manager.h"
#include "ui/analytics_starter.h"
#include "ui/game_log.h"
#include "ui/key_fly.h"
#include "ui/shell_hooks.h"
#include "ui/ui_manager.h"

namespace wz::game {

// Each level file defines its own registration; the generated list names them all.
#define WIZZLE_LEVEL(name) void register_##name(TypeRegistry& registry);
#include "level_list.inc"
#undef WIZZLE_LEVEL

// The latch is set before any work, so a second call, even one made during registration, returns
// at once and each type and hook goes in once per process. Nothing here clears it:
// reset_game_class_state() resets values and leaves the registry and the hooks as they are.
void register_game_types() {
    static bool done = false;
    if (done) return;
    done = true;
    register_platform_types();
    TypeRegistry& r = TypeRegistry::instance();
    register_game_manager_type(r);
    register_quick_test_type(r);
    register_level_manager_type(r);
    register_christmas_level_manager_type(r);
    register_cha_level_manager_type(r);
    register_level_select_type(r);
    register_flow_screen_types(r);
    register_language_manager_type(r);
    register_localization_types(r);
    register_game_log_type(r);
    register_ui_manager_type(r);
    register_meta_game_types(r);
    register_audio_manager_type(r);
    register_vibrator_manager_type(r);
    register_rate_types(r);
    register_ad_manager_type(r);
    register_analytics_starter_type(r);
    register_key_fly_types(r);
    register_drag_limit_type(r);
    register_toolkit_types(r);
    register_level_script_type(r);
// The level list is read a second time with the macro now expanding to a call, where above it
// expanded to a declaration. One entry in level_list.inc therefore both declares and runs a
// level's registration, and an entry without a matching definition fails at link time.
#define WIZZLE_LEVEL(name) register_##name(r);
#include "level_list.inc"
#undef WIZZLE_LEVEL
    // Both calls fill the same static GameHooks object. The core tests a hook before calling it,
    // so until these lines have run its calls into the shell and the level flow do nothing.
    install_flow_hooks(game_hooks());
    install_shell_hooks(game_hooks());
}

// The list is kept by hand: a class that gains static state has to be reached from here, or its
// value from one boot carries over into the next within the same process. For example, a script
// that ends with KeyNum at 7 gets 1 back here, and GameManager::awake() then reads the saved
// balance over it.
void reset_game_class_state() {
    EventCenter::ResetClassState();
    GameManager::ResetClassState();
    QuickTest::ResetClassState();
    LevelCatalog::ResetClassState();
    LevelManager::ResetClassState();
    ChristmasLevelManager::ResetClassState();
    ChaLevelManager::ResetClassState();
    reset_flow_screen_class_state();
    reset_meta_game_class_state();
    LanguageManager::ResetClassState();
    reset_localization_class_state();
    UIManager::ResetClassState();
    GameLog::ResetClassState();
    AudioManager::ResetClassState();
    VibratorManager::ResetClassState();
    RateManager::ResetClassState();
    AdManager::ResetClassState();
    KeyPool::ResetClassState();
    MainScene::ResetClassState();
    reset_toolkit_class_state();
}

}  // namespace wz::game
