// What the core asks of the shell: haptics, the level's texts, the pass, and the key balance.
#include "ui/shell_hooks.h"

#include <string>

#include "core/game_manager.h"
#include "localization/language_manager.h"
#include "platform/ui/text.h"
#include "ui/game_log.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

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

// Runs `step` on the shell on screen, if there is one.
template <class Step>
void on_shell(Step step) {
    if (UIManager* ui = UIManager::instance.get()) step(*ui);
}

}  // namespace

void install_shell_hooks(GameHooks& hooks) {
    hooks.vibrate = [](int kind) { on_shell([kind](UIManager& ui) { ui.DoVibrate(kind); }); };
    hooks.set_hint_message = [](int hint1, int hint2) {
        on_shell([=](UIManager& ui) { ui.SetHintMessage(hint1, hint2); });
    };
    hooks.game_pass = [] { on_shell([](UIManager& ui) { ui.GamePass(); }); };
    hooks.set_passed_message = [](int id) {
        on_shell([id](UIManager& ui) { ui.SetPassedMessage(id); });
    };
    hooks.set_can_back = [](bool can) { UIManager::canBack = can; };
    hooks.game_pass_callback = [] { on_shell([](UIManager& ui) { ui.GamePassCallback(); }); };
    hooks.show_play_panel = [] {
        on_shell([](UIManager& ui) {
            hide(ui.gameMenuPnl);
            hide(ui.gamePassPanel);
            display(ui.gamePlayPnl);
        });
    };
    hooks.show_key_count = [](int key_num) {
        on_shell([key_num](UIManager& ui) {
            if (Text* label = ui.keyText.get()) label->text = std::to_string(key_num);
        });
    };
    hooks.show_key_balance = [](int key_num) {
        on_shell([key_num](UIManager& ui) {
            Text* label = ui.keyText.get();
            if (!label) return;
            label->text = std::to_string(key_num);
            if (auto size = key_text_size(key_num)) label->font_size = *size;
            if (key_label_needs_arial(LanguageManager::language)) label->font = ui.arialFont;
        });
    };
    hooks.log_keys_spent = [](int spent, int balance) {
        if (GameLog* log = GameLog::instance.get())
            log->ConsumeKeyLog(std::to_string(spent), std::to_string(balance));
    };
}

}  // namespace wz::game
