// The game as the play-script player and the window see it: boot, state, modes, keys, levels.
#pragma once

#include <string>
#include <string_view>

#include "core/game_manager.h"
#include "core/level_script.h"
#include "flow/game_boot.h"
#include "flow/level_choice.h"
#include "platform/play/play_host.h"
#include "ui/input_mask_check.h"

namespace wz::game {

// Kept in this header: the build compiles no source file of src/app but main.cpp, and the
// game's own parts it stands on live in the game library.
class GameHost : public PlayHost {
public:
    std::string name() const override { return "the game"; }

    bool boot(Engine& engine, const PlaySetup& setup, std::string& error) override {
        return boot_game_with_loading_screen(engine, error);
    }
    bool settled(Engine& engine) override { return game_settled(engine); }

    bool has_game() const override { return true; }
    std::string check_level(const std::string& mode, int n) const override {
        return check_level_choice(mode, n);
    }
    bool start_level(Engine& engine, const std::string& mode, int n, std::string& error) override {
        return choose_level(engine, mode, n, error);
    }
    bool level_passed(Engine& engine) override {
        LevelScript* script = level_script_on_screen();
        return script && script->pass_reported();
    }
    std::string game_state(Engine& engine) override {
        return game_state_name(GameManager::gameState);
    }
    std::string game_mode(Engine& engine) override { return game_mode_name(GameManager::gameMode); }
    int keys(Engine& engine) override { return GameManager::KeyNum; }
    std::string invariant_fault(Engine& engine) override { return input_mask_fault(); }

    Component* level_script(Engine& engine) override { return level_script_on_screen(); }
    GameObject* level_root(Engine& engine) override { return level_on_screen(); }
    std::string type_alias(std::string_view prefix) const override {
        return prefix == "ui" ? "UIManager" : "";
    }
};

}  // namespace wz::game
