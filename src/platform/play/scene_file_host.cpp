// Booting a bare layout file for engine-level play scripts.
#include "platform/play/scene_file_host.h"

#include "platform/engine.h"
#include "platform/gestures/register_gestures.h"
#include "platform/layout/layout_loader.h"
#include "platform/play/play_probe.h"
#include "platform/register_types.h"
#include "platform/scene/graphic.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_types.h"

namespace wz {
namespace {

// The component families an engine layout may use. register_platform_types() is meant to list
// them all; these guarded calls only make sure, as each family may be added to it separately.
void register_scene_file_types() {
    register_platform_types();
    TypeRegistry& r = TypeRegistry::instance();
    register_image_type(r);
    register_text_type(r);
    register_widget_types(r);
    if (!r.find("QuickDrag")) register_gesture_types(r);  // this one may only run once
    register_play_types(r);
}

}  // namespace

bool SceneFileHost::boot(Engine& engine, const PlaySetup& setup, std::string& error) {
    register_scene_file_types();
    LayoutLoader loader;
    LayoutResult result = loader.load_file(layout_path_, engine.scene().root());
    if (!result.ok()) {
        error = result.error_text();
        if (!error.empty() && error.back() == '\n') error.pop_back();
        return false;
    }
    root_ = result.root;
    return true;
}

GameObject* SceneFileHost::level_root(Engine& engine) {
    return root_.get();
}

Component* SceneFileHost::level_script(Engine& engine) {
    GameObject* root = root_.get();
    if (!root) return nullptr;
    for (const auto& c : root->components())
        if (!dynamic_cast<Graphic*>(c.get())) return c.get();
    return nullptr;
}

}  // namespace wz
