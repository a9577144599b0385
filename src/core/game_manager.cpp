// GameManager: the key balance, the scene's start-up of state and mode, and the debug keys.
#include "core/game_manager.h"

#include "core/game_hooks.h"
#include "core/tag_ids.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace wz::game {
namespace {

// The balance when the save has none, and the value ResetClassState() puts back; the initialiser
// of KeyNum in the header has to agree with it.
constexpr int kKeyNumDefault = 1;
constexpr int kHundredKeys = 100;
constexpr int kThousandKeys = 1000;
constexpr const char* kForcePassKey = "F";
constexpr const char* kShowPassKey = "G";
// The pass message is the fourth text of a level: 4N.
constexpr int kTextsPerLevel = 4;

}  // namespace

// The larger limit is tested first, since 1000 also passes the test for 100. So 99 gives nothing,
// 100 and 999 give 50, and 1000 gives 40.
std::optional<float> key_text_size(int key_num) {
    if (key_num >= kThousandKeys) return kKeyTextSizeThousands;
    if (key_num >= kHundredKeys) return kKeyTextSizeHundreds;
    return std::nullopt;
}

void GameManager::DelayHide(GameObject* obj, float duration) {
    // The timer comes from the engine of the object's scene, so an object outside a scene is left
    // as it is.
    if (!obj || !obj->scene()) return;
    Ref<GameObject> target(obj);
    obj->scene()->engine()->timers().after(duration, [target] {
        if (GameObject* o = target.get()) o->set_active(false);
    });
}

PrefsStore& GameManager::prefs() const {
    return *engine()->services().prefs;
}

void GameManager::awake() {
    // The first manager to wake keeps the place; a later one leaves `instance` alone but still
    // reloads the shared balance.
    if (!instance) instance = this;
    // The engine steps at a fixed 60 frames a second already; there is no rate to cap here.
    KeyNum = prefs().get_int(TagIDs::keyNum, kKeyNumDefault);
}

void GameManager::start() {
    // Shows the balance that awake() has loaded.
    SetKeyTextSize();
    gameState = GameState::Menu;
    timerStart = prefs().get_int(TagIDs::timerStart, 0) != 0;
    isShown = prefs().get_int(TagIDs::isChristmasTipPanelShown, 0) != 0;
    const std::string saved = prefs().get_string(TagIDs::GameMode, TagIDs::ModeClassic);
    // A name that matches no mode leaves gameMode at its current value and only logs a warning, so
    // a foreign save does not stop the start-up.
    if (auto mode = game_mode_from_name(saved))
        gameMode = *mode;
    else
        Log::warning("GameManager: saved GameMode \"" + saved + "\" names no mode; keeping " +
                     game_mode_name(gameMode));
    // Set last, so that started_up() is true only once both state and mode are in place.
    started_up_ = true;
}

void GameManager::on_destroy() {
    // A manager that never held the place must not clear it for the one that does.
    if (instance.get() == this) instance.reset();
}

// Touches the statics only. The saved balance stays in the preferences, and the next awake() reads
// it back.
void GameManager::ResetClassState() {
    instance.reset();
    gameState = GameState::Menu;
    gameMode = GameMode::Classic;
    KeyNum = kKeyNumDefault;
    rd = 0;
    timer = kChristmasCountdownSeconds;
}

// The balance changes first, so label, save and log all see the new number: with 5 keys,
// UpdateKeys(-2) shows 3, saves 3 and logs (-2, 3). Gains are not logged.
void GameManager::UpdateKeys(int num) {
    KeyNum += num;
    const GameHooks& hooks = game_hooks();
    if (hooks.show_key_count) hooks.show_key_count(KeyNum);
    prefs().set_int(TagIDs::keyNum, KeyNum);
    if (num < 0 && hooks.log_keys_spent) hooks.log_keys_spent(num, KeyNum);
    SetKeyTextSize();
}

// Picks no size itself: it hands the number to the shell's hook.
void GameManager::SetKeyTextSize() {
    if (const auto& show = game_hooks().show_key_balance) show(KeyNum);
}

void GameManager::CancelLimit() {
    if (Engine* e = engine()) e->timers().cancel(limiTimer);
}

void GameManager::update(float dt) {
    Input& input = engine()->input();
    if (input.key_down(kForcePassKey)) ForcePass();
    if (input.key_down(kShowPassKey)) ShowPass();
}

// Both hooks run with the state already at Play.
void GameManager::ForcePass() {
    gameState = GameState::Play;
    const GameHooks& hooks = game_hooks();
    if (hooks.show_play_panel) hooks.show_play_panel();
    if (hooks.force_pass) hooks.force_pass(gameMode);
}

void GameManager::ShowPass() {
    const GameHooks& hooks = game_hooks();
    const int level = hooks.classic_level_num ? hooks.classic_level_num() : 1;
    // Level 3 names text 12. Without a level flow the level counts as 1, giving text 4.
    if (hooks.set_passed_message) hooks.set_passed_message(level * kTextsPerLevel);
    if (hooks.game_pass_callback) hooks.game_pass_callback();
}

void register_game_manager_type(TypeRegistry& r) {
    r.add<GameManager>("GameManager")
        .handler("UpdateKeys", &GameManager::UpdateKeys)
        .handler("SetKeyTextSize", &GameManager::SetKeyTextSize)
        .handler("CancelLimit", &GameManager::CancelLimit);
}

}  // namespace wz::game
