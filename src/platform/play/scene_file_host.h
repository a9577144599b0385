// The smallest host: boots by loading one layout file, so the engine can be played end to end
// without the game.
#pragma once

#include <string>

#include "platform/base/handle.h"
#include "platform/play/play_host.h"

namespace wz {

// The loaded layout stands in for the level on screen: names are looked up in it first, and its
// root's first component that is not drawn stands in for the level script that `@field` names.
// Checks about the game itself (passes, states, modes, keys, levels) are refused.
class SceneFileHost : public PlayHost {
public:
    explicit SceneFileHost(std::string layout_path) : layout_path_(std::move(layout_path)) {}

    std::string name() const override { return "the scene-file host"; }
    bool boot(Engine& engine, const PlaySetup& setup, std::string& error) override;
    void shutdown(Engine& engine) override { root_.reset(); }
    Component* level_script(Engine& engine) override;
    GameObject* level_root(Engine& engine) override;

private:
    std::string layout_path_;
    Ref<GameObject> root_;
};

}  // namespace wz
