// LevelSelect: the classic grid's buttons, read from the saved best level whenever the grid opens.
#include "flow/level_select.h"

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

// Ties one grid button to one classic level through the number in its object name. Each time the
// button is enabled, it returns to its first position, reads its number again and compares it with
// the saved best level to decide on the open look. A tap makes the same comparison before closing
// the panel and starting the level.
constexpr int kBestDefault = 1;
constexpr int kNameWithoutNumber = 1;

}  // namespace

void LevelSelect::awake() {
    levelImage = game_object()->get_component<Image>();
    levelButton = game_object()->get_component<Button>();
    if (Button* button = levelButton.get()) {
        // Earlier listeners are removed first, so that one tap starts the level through this
        // listener alone.
        button->on_click.remove_all_listeners();
        button->on_click.add_listener([this] { OnClick(); }, this);
    }
    // Taken once here, because on_enable puts the button back to this position on every opening.
    originPos = rect_transform().anchored_position();
}

void LevelSelect::on_enable() {
    rect_transform().set_anchored_position(originPos);
    UpdateLevelsData();
}

void LevelSelect::GetLevelIndex() {
    const std::string& name = game_object()->name();
    if (name.find_first_of("()") == std::string::npos) {
        levelIndex = kNameWithoutNumber;
        return;
    }
    // When the parentheses hold no readable number, levelIndex keeps the value it had, such as one
    // set in the layout.
    if (auto n = index_in_parentheses(name)) levelIndex = *n;
}

void LevelSelect::UpdateLevelsData() {
    GetLevelIndex();
    PrefsStore& prefs = *engine()->services().prefs;
    // With best 12, button 12 gets the open look and button 13 returns here with its picture
    // untouched.
    if (prefs.get_int(TagIDs::bestLevelNum, kBestDefault) < levelIndex) return;
    if (Image* image = levelImage.get()) image->sprite = unlockSprite;
    prefs.set_int(TagIDs::levelUpdated(levelIndex), 1);
}

void LevelSelect::OnClick() {
    if (engine()->services().prefs->get_int(TagIDs::bestLevelNum, kBestDefault) < levelIndex)
        return;
    if (GameObject* panel = levelPanel.get()) panel->set_active(false);
    play_chosen_level(*engine(), GameMode::Classic, levelIndex);
}

void register_level_select_type(TypeRegistry& r) {
    r.add<LevelSelect>("LevelSelect")
        .field("unlockSprite", &LevelSelect::unlockSprite)
        .field("levelPanel", &LevelSelect::levelPanel)
        .field("levelIndex", &LevelSelect::levelIndex)
        .handler("OnClick", &LevelSelect::OnClick)
        .handler("UpdateLevelsData", &LevelSelect::UpdateLevelsData);
}

}  // namespace wz::game
