// What the play-script player asks of whatever it plays: booting, the game's own facts, targets.
#pragma once

#include <string>
#include <string_view>

#include "platform/play/play_setup.h"

namespace wz {

class Engine;
class Component;
class GameObject;

// The game implements this; the engine never learns what a level, a mode or a key is. Every
// question gets the engine of the current boot, which a restart replaces.
class PlayHost {
public:
    virtual ~PlayHost() = default;

    // Who answers, for messages ("the game", "the scene-file host").
    virtual std::string name() const = 0;

    // Builds the first scene on `engine`, whose services already follow `setup`. False, with a
    // reason, when there is nothing to play.
    virtual bool boot(Engine& engine, const PlaySetup& setup, std::string& error) = 0;
    // Whether the game is ready for the next statement: start-up has handed over to the main
    // scene, a chosen level is on screen. The player steps frames until it is.
    virtual bool settled(Engine& engine) { return true; }
    // Just before the engine goes away (restart, end of script).
    virtual void shutdown(Engine& engine) {}

    // Without a game, statements that ask about one are refused before the script runs.
    virtual bool has_game() const { return false; }
    // "" when `level MODE N` names a level; otherwise what is wrong ("classic has 180 levels").
    virtual std::string check_level(const std::string& mode, int n) const { return "no levels"; }
    // Plays level N of a mode as choosing it on that mode's level-select screen does.
    virtual bool start_level(Engine& engine, const std::string& mode, int n, std::string& error) {
        error = "no levels";
        return false;
    }
    // Whether the level on screen has reported its pass.
    virtual bool level_passed(Engine& engine) { return false; }
    virtual std::string game_state(Engine& engine) { return ""; }
    virtual std::string game_mode(Engine& engine) { return ""; }
    virtual int keys(Engine& engine) { return 0; }
    // An invariant the game breaks as it stands (an input mask left up over nothing), or "";
    // a recording notes it where it ends, for the random-play check to find.
    virtual std::string invariant_fault(Engine& engine) { return ""; }

    // The level script on screen, whose fields `@field` names; null when none is.
    virtual Component* level_script(Engine& engine) { return nullptr; }
    // The level's layout on screen, searched before the rest of the scene for names.
    virtual GameObject* level_root(Engine& engine) { return nullptr; }
    // The type a short prefix before a dot stands for ("ui" for "UIManager"); "" for none.
    virtual std::string type_alias(std::string_view prefix) const { return ""; }
};

}  // namespace wz
