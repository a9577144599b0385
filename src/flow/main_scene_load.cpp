// Building the main scene's background load.
#include "flow/main_scene_load.h"

#include "flow/game_boot.h"
#include "localization/language_manager.h"

namespace wz::game {

// Extends the plain request for the named scene with one text, the string table, and sets its
// faults to kContentFaults.
SceneLoadRequest main_scene_request(const std::string& scene_name) {
    SceneLoadRequest request = SceneLoadRequest::for_scene(scene_name);
    request.texts.push_back({kStringTablePath, true});
    request.faults = kContentFaults;
    return request;
}

}  // namespace wz::game
