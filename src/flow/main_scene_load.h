// What the loading screen reads in the background: the main scene and everything it soon needs.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_loader.h"

namespace wz {
class Engine;
}

namespace wz::game {

// The main scene's layout and parts, every level layout (as templates), the string table, and
// for warming the sprite pictures of the alias table and the fonts the device language is set
// in. Only the scene's own layout is required: a level, a picture or a font that does not read
// costs only itself.
SceneLoadRequest main_scene_request(Engine& engine, const std::string& scene_name);

// The font files the labels of a device language use: Noto Sans (regular and bold) always, and
// the script's own family where Latin does not serve. Names only; found in the font folders.
std::vector<std::string> font_files_for_language(const std::string& language_code);

// Each name found in the first of `folders` (searched recursively) that has it; names found
// nowhere are left out.
std::vector<std::string> find_font_files(const std::vector<std::string>& names,
                                         const std::vector<std::string>& folders);

}  // namespace wz::game
