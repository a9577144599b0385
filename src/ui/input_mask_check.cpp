// The input mask's invariant, asked by the random-play check where a run ends.
#include "ui/input_mask_check.h"

#include "core/level_script.h"
#include "flow/level_choice.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

bool on_screen(const Ref<GameObject>& ref) {
    const GameObject* g = ref.get();
    return g && g->active_in_hierarchy();
}

// Everything the shell shows over the play or the menus.
bool panel_on_screen(const UIManager& ui) {
    const Ref<GameObject>* panels[] = {
        &ui.hintPanel,     &ui.skipPanel,     &ui.gamePassPanel,   &ui.fullScreen,
        &ui.storePanel,    &ui.skinPanel,     &ui.achPanel,        &ui.chaPanel,
        &ui.chaClaimPanel, &ui.chaLevelPanel1, &ui.chaLevelPanel2, &ui.chaLevelPanel3,
        &ui.chaLevelPanel4, &ui.chaLevelPanel5, &ui.bonusBlock,    &ui.bonusPanel,
        &ui.christmasTipPanel, &ui.christmasLevelPanel, &ui.incentiveVideo_Panel,
    };
    for (const Ref<GameObject>* panel : panels)
        if (on_screen(*panel)) return true;
    // The settings board opens by scale, not by being shown.
    return ui.show;
}

}  // namespace

std::string input_mask_fault() {
    const UIManager* ui = UIManager::instance.get();
    if (!ui || !on_screen(ui->mask) || panel_on_screen(*ui)) return "";
    const LevelScript* level = level_script_on_screen();
    // Latched and not yet reported: the pass panel is on its way and takes the mask down.
    if (level && level->isPassed && !level->pass_reported()) return "";
    return "the input mask is up with no panel or transition on screen" +
           (level ? " (over " + level->game_object()->name() + ")" : std::string());
}

}  // namespace wz::game
