// What the loading screen reads in the background: what the first screen, the menu, needs.
#pragma once

#include <string>

#include "platform/scene/scene_loader.h"

namespace wz::game {

// The main scene's layout with its parts, and the string table its labels read. Nothing that
// grows with the catalogue: level layouts are built when their level is first made, sprites
// are decoded when first drawn and fonts opened when first used. Only the scene's own layout is
// required; a string table that does not read leaves the labels without their level texts.
SceneLoadRequest main_scene_request(const std::string& scene_name);

}  // namespace wz::game
