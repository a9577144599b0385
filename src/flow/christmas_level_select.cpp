// ChristmasLevelSelect: the Christmas panel's buttons, read from the saved best Christmas level.
#include "flow/christmas_level_select.h"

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

// Shows and plays one Christmas level per button, with the saved best level deciding which are
// open. Enabling a button refreshes its number and look, start adds the open look for a button
// flagged isUnlocked, and a tap goes through IsOpen, which accepts either ground, before the level
// is handed to play_chosen_level. With nothing saved the best counts as 1, so the first place is
// open.
constexpr int kBestDefault = 1;
constexpr const char* kHatName = "Hat";

}  // namespace

void ChristmasLevelSelect::awake() {
    // The hat is optional: if no object of this name is found, hatImage stays null and ShowOpen
    // skips it.
    if (GameObject* hat = game_object()->find(kHatName)) hatImage = hat->get_component<Image>();
    levelImage = game_object()->get_component<Image>();
    levelButton = game_object()->get_component<Button>();
    if (Button* button = levelButton.get()) {
        button->on_click.remove_all_listeners();
        button->on_click.add_listener([this] { OnClick(); }, this);
    }
}

void ChristmasLevelSelect::on_enable() {
    UpdateLevelsData();
}

void ChristmasLevelSelect::start() {
    GetLevelIndex();
    // UpdateLevelsData tests the saved best and not isUnlocked, so a flagged button beyond the
    // best gets its open look here.
    if (isUnlocked) ShowOpen();
}

void ChristmasLevelSelect::GetLevelIndex() {
    if (auto n = index_in_parentheses(game_object()->name())) levelIndex = *n;
}

// With a best of 5, place 5 is open and place 6 is locked unless isUnlocked is set.
bool ChristmasLevelSelect::IsOpen() const {
    return isUnlocked ||
           engine()->services().prefs->get_int(TagIDs::bestChristmasLevelNum, kBestDefault) >=
               levelIndex;
}

void ChristmasLevelSelect::ShowOpen() {
    if (Image* image = levelImage.get()) image->sprite = unlockSprite;
    if (Image* hat = hatImage.get()) hat->sprite = unlockedHat;
}

void ChristmasLevelSelect::UpdateLevelsData() {
    GetLevelIndex();
    if (engine()->services().prefs->get_int(TagIDs::bestChristmasLevelNum, kBestDefault) >=
        levelIndex)
        ShowOpen();
}

void ChristmasLevelSelect::OnClick() {
    if (!IsOpen()) return;
    if (GameObject* panel = levelPanel.get()) panel->set_active(false);
    play_chosen_level(*engine(), GameMode::Christmas, levelIndex);
}

void register_christmas_level_select_type(TypeRegistry& r) {
    r.add<ChristmasLevelSelect>("ChristmasLevelSelect")
        .field("isUnlocked", &ChristmasLevelSelect::isUnlocked)
        .field("unlockSprite", &ChristmasLevelSelect::unlockSprite)
        .field("levelPanel", &ChristmasLevelSelect::levelPanel)
        .field("levelIndex", &ChristmasLevelSelect::levelIndex)
        .field("unlockedHat", &ChristmasLevelSelect::unlockedHat)
        .handler("OnClick", &ChristmasLevelSelect::OnClick)
        .handler("UpdateLevelsData", &ChristmasLevelSelect::UpdateLevelsData);
}

}  // namespace wz::game
