// GameManager: the key balance, the scene's start-up of state and mode, and the debug keys.
#include "core/game_manager.h"

#include "core/tag_ids.h"
#include "flow/cha_level_manager.h"
#include "flow/christmas_level_manager.h"
#include "flow/level_manager.h"
#include "localization/language_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "ui/game_log.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// Keeps the key balance and the overall state and mode of the game in static values, with one
// scene component to load, show and save them. awake reads the balance from the preferences, and
// start then fills the label and restores the saved mode. Later changes to the balance go through
// UpdateKeys, which updates label, preferences and log together. Two debug keys skip to the next
// level or show the pass panel.
constexpr int kKeyNumDefault = 1;
constexpr int kHundredKeys = 100;
constexpr int kThousandKeys = 1000;
constexpr const char* kForcePassKey = "F";
constexpr const char* kShowPassKey = "G";
// The pass message is the fourth text of a level: 4N.
constexpr int kTextsPerLevel = 4;

// Languages whose digits read better in the shell's fallback font.
bool key_label_needs_arial(TextLanguage language) {
    switch (language) {
        case TextLanguage::Japanese:
        case TextLanguage::Russian:
        case TextLanguage::Korean:
        case TextLanguage::Ukrainian:
        case TextLanguage::Romanian:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The larger limit is tested first, since a balance of 1250 passes both tests. So 1250 gives 40,
// 100 gives 50, and 99 gives no size.
std::optional<float> key_text_size(int key_num) {
    if (key_num >= kThousandKeys) return kKeyTextSizeThousands;
    if (key_num >= kHundredKeys) return kKeyTextSizeHundreds;
    return std::nullopt;
}

void GameManager::DelayHide(GameObject* obj, float duration) {
    if (!obj || !obj->scene()) return;
    Ref<GameObject> target(obj);
    // The callback captures the handle and not the raw pointer, and asks it again when the timer
    // fires. An object that is gone by then yields null and is skipped.
    obj->scene()->engine()->timers().after(duration, [target] {
        if (GameObject* o = target.get()) o->set_active(false);
    });
}

PrefsStore& GameManager::prefs() const {
    return *engine()->services().prefs;
}

void GameManager::awake() {
    // The first manager to wake keeps the slot; a second one does not replace it.
    if (!instance) instance = this;
    // The engine steps at a fixed 60 frames a second already; there is no rate to cap here.
    KeyNum = prefs().get_int(TagIDs::keyNum, kKeyNumDefault);
}

void GameManager::start() {
    SetKeyTextSize();
    gameState = GameState::Menu;
    timerStart = prefs().get_int(TagIDs::timerStart, 0) != 0;
    isShown = prefs().get_int(TagIDs::isChristmasTipPanelShown, 0) != 0;
    const std::string saved = prefs().get_string(TagIDs::GameMode, TagIDs::ModeClassic);
    // An unknown name leaves gameMode as it was, which after a class reset is Classic, and is
    // logged as a warning.
    if (auto mode = game_mode_from_name(saved))
        gameMode = *mode;
    else
        Log::warning("GameManager: saved GameMode \"" + saved + "\" names no mode; keeping " +
                     game_mode_name(gameMode));
    started_up_ = true;
}

void GameManager::on_destroy() {
    // A manager that never held the slot must not clear it for the one that does.
    if (instance.get() == this) instance.reset();
}

void GameManager::ResetClassState() {
    instance.reset();
    gameState = GameState::Menu;
    gameMode = GameMode::Classic;
    KeyNum = kKeyNumDefault;
    rd = 0;
    timer = kChristmasCountdownSeconds;
}

// With a balance of 5, UpdateKeys(-2) sets KeyNum to 3, writes "3" to the label, saves 3 and logs
// "-2" with "3". Label and log are optional, so the balance is saved even where the scene has
// neither.
void GameManager::UpdateKeys(int num) {
    KeyNum += num;
    UIManager* ui = UIManager::instance.get();
    if (ui)
        if (Text* label = ui->keyText.get()) label->text = std::to_string(KeyNum);
    prefs().set_int(TagIDs::keyNum, KeyNum);
    // Only spending is logged; keys gained pass without an entry.
    if (num < 0)
        if (GameLog* log = GameLog::instance.get())
            log->ConsumeKeyLog(std::to_string(num), std::to_string(KeyNum));
    SetKeyTextSize();
}

void GameManager::SetKeyTextSize() {
    UIManager* ui = UIManager::instance.get();
    // Without a UI manager or a label there is nothing to size, so this can be called before the
    // interface exists.
    Text* label = ui ? ui->keyText.get() : nullptr;
    if (!label) return;
    label->text = std::to_string(KeyNum);
    if (auto size = key_text_size(KeyNum)) label->font_size = *size;
    if (key_label_needs_arial(LanguageManager::language)) label->font = ui->arialFont;
}

void GameManager::CancelLimit() {
    if (Engine* e = engine()) e->timers().cancel(limiTimer);
}

void GameManager::update(float dt) {
    Input& input = engine()->input();
    if (input.key_down(kForcePassKey)) ForcePass();
    if (input.key_down(kShowPassKey)) ShowPass();
}

// Puts the panels into the play state first, then has the manager of the current mode unlock and
// build a level. A mode whose manager is not in the scene gets no new level.
void GameManager::ForcePass() {
    gameState = GameState::Play;
    if (UIManager* ui = UIManager::instance.get()) {
        hide(ui->gameMenuPnl);
        hide(ui->gamePassPanel);
        display(ui->gamePlayPnl);
    }
    // A non-zero set number marks a challenge mode and also says which set to advance; zero falls
    // through to the Christmas and classic branches.
    if (const int set = challenge_set(gameMode)) {
        if (ChaLevelManager* cm = ChaLevelManager::instance.get()) {
            cm->UnlockNextCha(set);
            // The level number is read only after the unlock call, so a change made by that call
            // is the one used. The other two branches keep the same order.
            cm->InstantiateChaLevel(set, ChaLevelManager::CurLevelNum(set));
        }
    } else if (gameMode == GameMode::Christmas) {
        if (ChristmasLevelManager* xm = ChristmasLevelManager::instance.get()) {
            xm->UnlockNextLevel();
            xm->InstantiateNewLevel(ChristmasLevelManager::curLevelNum);
        }
    } else if (LevelManager* lm = LevelManager::instance.get()) {
        lm->UnlockNextLevel();
        lm->InstantiateNewLevel(LevelManager::curLevelNum);
    }
}

void GameManager::ShowPass() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    // Each level owns four texts and the pass message is the last of them, so level 7 uses text
    // 28. The message is set before the callback that reports the pass.
    ui->SetPassedMessage(LevelManager::curLevelNum * kTextsPerLevel);
    ui->GamePassCallback();
}

// Registers the component and three of its methods under string names. The strings are separate
// from the C++ names, so renaming a method does not change the name it is registered under.
void register_game_manager_type(TypeRegistry& r) {
    r.add<GameManager>("GameManager")
        .handler("UpdateKeys", &GameManager::UpdateKeys)
        .handler("SetKeyTextSize", &GameManager::SetKeyTextSize)
        .handler("CancelLimit", &GameManager::CancelLimit);
}

}  // namespace wz::game
