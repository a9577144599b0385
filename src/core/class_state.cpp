// The one list of classes with class-wide state.
#include "core/class_state.h"

#include "core/event_center.h"
#include "core/game_manager.h"
#include "core/quick_test.h"
#include "flow/cha_level_manager.h"
#include "flow/christmas_level_manager.h"
#include "flow/flow_screens.h"
#include "flow/game_boot.h"
#include "flow/level_catalog.h"
#include "flow/level_manager.h"
#include "localization/language_manager.h"
#include "localization/register_localization.h"
#include "meta/audio_manager.h"
#include "meta/meta_game.h"
#include "meta/rate_manager.h"
#include "meta/vibrator_manager.h"
#include "toolkit/register_toolkit.h"
#include "ui/ad_manager.h"
#include "ui/game_log.h"
#include "ui/key_fly.h"
#include "ui/ui_manager.h"

namespace wz::game {

// Puts the game's static values back to their starting state by calling each class's or module's
// own reset in turn. EventCenter, for one, drops its listeners, and GameManager goes back to its
// built-in defaults; saved preferences are not touched there, and its awake and start read them in
// again. A class that gains static state needs its reset called from here, or its values carry
// over from one boot into the next.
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
