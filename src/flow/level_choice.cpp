// Level choice for play scripts and select screens, and the level on screen.
#include "flow/level_choice.h"

#include <optional>

#include "core/game_manager.h"
#include "core/level_script.h"
#include "core/tag_ids.h"
#include "flow/cha_level_manager.h"
#include "flow/christmas_level_manager.h"
#include "flow/level_catalog.h"
#include "flow/level_manager.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "ui/show_hide.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// Starts a level in the mode asked for and finds the level being shown. The select screens call
// play_chosen_level directly after testing their own locks; choose_level checks the mode word, the
// number and the existing layouts, without regard to saved progress, and then calls the same
// function. level_on_screen looks under the classic manager's levelParent for the current clone,
// and level_script_on_screen takes the script from it.
constexpr int kClassicPlaces = kClassicLast - kClassicFirst + 1;
constexpr int kChristmasPlaces = kChristmasLast - kChristmasFirst + 1;
constexpr const char* kChallengePrefix = "cha";

struct ModeChoice {
    GameMode mode;
    int places;
};

// The word "cha3" gives the mode of set 3 with 10 places. Places count the numbers set aside for a
// mode, whether or not their layouts exist.
std::optional<ModeChoice> parse_mode(const std::string& word) {
    if (word == "classic") return ModeChoice{GameMode::Classic, kClassicPlaces};
    if (word == "christmas") return ModeChoice{GameMode::Christmas, kChristmasPlaces};
    for (int set = 1; set <= kChallengeSets; ++set)
        if (word == kChallengePrefix + std::to_string(set))
            return ModeChoice{challenge_mode(set), kChallengeSetSize};
    return std::nullopt;
}

// How many layouts the mode's manager can play now.
int layouts_of(GameMode mode) {
    // challenge_set gives 0 for a mode outside the sets, which lets the other cases follow. A
    // manager that is absent counts as having 0 layouts.
    if (const int set = challenge_set(mode)) {
        ChaLevelManager* cm = ChaLevelManager::instance.get();
        return cm ? int(cm->ChaLevels(set).size()) : 0;
    }
    if (mode == GameMode::Christmas) {
        ChristmasLevelManager* xm = ChristmasLevelManager::instance.get();
        return xm ? int(xm->christmasLevels.size()) : 0;
    }
    LevelManager* lm = LevelManager::instance.get();
    return lm ? int(lm->levels.size()) : 0;
}

}  // namespace

void play_chosen_level(Engine& engine, GameMode mode, int n) {
    UIManager* ui = UIManager::instance.get();
    // Without a UIManager nothing changes, not even the saved mode.
    if (!ui) return;
    PrefsStore& prefs = *engine.services().prefs;
    auto switch_mode = [&] {
        GameManager::gameMode = mode;
        prefs.set_string(TagIDs::GameMode, game_mode_name(mode));
    };
    if (const int set = challenge_set(mode)) {
        switch_mode();
        if (ChaLevelManager* cm = ChaLevelManager::instance.get()) cm->InstantiateChaLevel(set, n);
        ui->StartGame();
        display(ui->background);
    } else if (mode == GameMode::Christmas) {
        switch_mode();
        if (ChristmasLevelManager* xm = ChristmasLevelManager::instance.get())
            xm->InstantiateNewLevel(n);
        ui->StartGame();
    } else {
        // A classic level is cloned while gameMode still holds the previous mode; the branches
        // above switch first.
        if (LevelManager* lm = LevelManager::instance.get()) lm->InstantiateNewLevel(n);
        switch_mode();
        ui->StartGame();
    }
}

std::string check_level_choice(const std::string& mode, int n) {
    auto choice = parse_mode(mode);
    if (!choice)
        return "no mode \"" + mode + "\" (classic, christmas, cha1 ... cha" +
               std::to_string(kChallengeSets) + ")";
    // Christmas has 200 - 181 + 1 = 20 places, so level 21 is refused here, before the existing
    // layouts are counted.
    if (n < 1 || n > choice->places)
        return mode + " has " + std::to_string(choice->places) + " levels, so no level " +
               std::to_string(n);
    return "";
}

bool choose_level(Engine& engine, const std::string& mode_word, int n, std::string& error) {
    error = check_level_choice(mode_word, n);
    if (!error.empty()) return false;
    // The optional holds a value here, because check_level_choice has just parsed the same word
    // without an error.
    const GameMode mode = parse_mode(mode_word)->mode;
    const int available = layouts_of(mode);
    // The Christmas manager would clamp the number instead: with 3 layouts, asking for level 12
    // would play level 3. Refusing it tells the caller that the level is not there.
    if (n > available) {
        error = mode_word + " level " + std::to_string(n) + " has no layout yet (" +
                std::to_string(available) + " of its layouts exist)";
        return false;
    }
    UIManager* ui = UIManager::instance.get();
    if (!ui) {
        error = "the main scene is not running";
        return false;
    }
    // Hiding waits until the checks have passed, so a refused choice leaves the panel and the mode
    // as they were.
    hide(ui->levelPanel);
    play_chosen_level(engine, mode, n);
    return true;
}

GameObject* level_on_screen() {
    LevelManager* lm = LevelManager::instance.get();
    GameObject* area = lm ? lm->levelParent.get() : nullptr;
    if (!area) return nullptr;
    // Walks back from the last child and skips clones queued for destruction, since a replaced
    // level can still be a child until it goes. Testing before the decrement ends the unsigned
    // count at 0 without wrapping into the body.
    for (size_t i = area->child_count(); i-- > 0;) {
        GameObject* clone = area->child(i);
        if (!clone->destroy_queued()) return clone;
    }
    return nullptr;
}

LevelScript* level_script_on_screen() {
    GameObject* clone = level_on_screen();
    return clone ? clone->get_component<LevelScript>() : nullptr;
}

}  // namespace wz::game
