// ChaLevelSelect1 ... ChaLevelSelect5: a set's buttons, read from the set's best level when shown.
#include "flow/cha_level_select.h"

#include "core/game_state.h"
#include "core/object_names.h"
#include "core/tag_ids.h"
#include "flow/level_choice.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace wz::game {
namespace {

// Drives a challenge set's level buttons from one saved number, the set's best level. Each time a
// button is enabled it re-reads its level number from its object's name and takes the open picture
// if the best has reached it; a tap makes the same comparison before starting the level. The
// shared base does this work, and a subclass supplies the set number that picks the saved value.
// With nothing saved the best counts as 1, so level 1 is open.
constexpr int kBestDefault = 1;

int best_of_set(Engine& engine, int set) {
    return engine.services().prefs->get_int(TagIDs::bestCha(set), kBestDefault);
}

template <int N>
void add_set_class(TypeRegistry& r) {
    r.add<ChaLevelSelectOf<N>>("ChaLevelSelect" + std::to_string(N)).template base<ChaLevelSelect>();
}

}  // namespace

void ChaLevelSelect::awake() {
    levelImage = game_object()->get_component<Image>();
    levelButton = game_object()->get_component<Button>();
    if (Button* button = levelButton.get()) {
        // Earlier listeners are cleared so that one tap runs OnClick once.
        button->on_click.remove_all_listeners();
        button->on_click.add_listener([this] { OnClick(); }, this);
    }
}

void ChaLevelSelect::on_enable() {
    UpdateLevelsData();
}

void ChaLevelSelect::GetLevelIndex() {
    if (auto n = index_in_parentheses(game_object()->name())) levelIndex = *n;
}

void ChaLevelSelect::UpdateLevelsData() {
    GetLevelIndex();
    // With a best of 4, buttons 1 to 4 go on to take unlockSprite, while button 5 returns and
    // keeps the picture it has.
    if (best_of_set(*engine(), Set()) < levelIndex) return;
    if (Image* image = levelImage.get()) image->sprite = unlockSprite;
}

void ChaLevelSelect::OnClick() {
    if (best_of_set(*engine(), Set()) < levelIndex) return;
    if (GameObject* panel = levelPanel.get()) panel->set_active(false);
    play_chosen_level(*engine(), challenge_mode(Set()), levelIndex);
}

void register_cha_level_select_types(TypeRegistry& r) {
    r.add<ChaLevelSelect>("ChaLevelSelect")
        .field("unlockSprite", &ChaLevelSelect::unlockSprite)
        .field("levelPanel", &ChaLevelSelect::levelPanel)
        .field("levelIndex", &ChaLevelSelect::levelIndex)
        .handler("OnClick", &ChaLevelSelect::OnClick)
        .handler("UpdateLevelsData", &ChaLevelSelect::UpdateLevelsData);
    add_set_class<1>(r);
    add_set_class<2>(r);
    add_set_class<3>(r);
    add_set_class<4>(r);
    add_set_class<5>(r);
}

}  // namespace wz::game
