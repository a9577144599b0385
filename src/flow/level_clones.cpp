// Level clones: creation, discarding with everything the level started, and the drag limits.
#include "flow/level_clones.h"

#include <algorithm>
#include <memory>

#include "flow/level_catalog.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/gestures/quick_drag.h"
#include "platform/scene/scene.h"
#include "toolkit/drag_limit.h"
#include "ui/ui_manager.h"

namespace wz::game {

// Makes, drops and finishes the level clones for the managers. A manager first clamps the number
// it was asked for, then clones the template, and then schedules a scan that adds drag limits a
// moment later. Discarding stops the timers and tweens at once, although the objects themselves go
// later.
int clamp_level(int level_num, int count, const char* who) {
    // std::clamp needs its upper bound to be no less than its lower one, so an empty list is
    // treated as having one entry. With 180 levels, 0 becomes 1 and 200 becomes 180.
    const int clamped = std::clamp(level_num, 1, std::max(1, count));
    if (clamped != level_num && who)
        Log::warning(std::string(who) + ": level " + std::to_string(level_num) + " is outside 1-" +
                     std::to_string(count) + "; playing level " + std::to_string(clamped));
    return clamped;
}

GameObject* clone_level(GameObject& level, GameObject* parent) {
    if (UIManager* ui = UIManager::instance.get()) ui->LevelCloneCreated();
    // A catalogue's stand-in is built here, the first time its level is made.
    GameObject* level_template = LevelCatalog::Template(level);
    if (!level_template) return nullptr;
    level_template->set_active(true);
    Scene* scene = level_template->scene();
    // A template that belongs to no scene is cloned into the scene of its parent.
    if (!scene && parent) scene = parent->scene();
    if (!scene) return nullptr;
    return scene->instantiate(*level_template, parent);
}

void discard_level(Ref<GameObject>& clone) {
    GameObject* level = clone.get();
    // The caller's handle is emptied before the early return, so a repeated discard finds nothing
    // to do.
    clone.reset();
    if (!level || level->destroy_queued() || !level->scene()) return;
    Engine* engine = level->scene()->engine();
    // Walks the whole tree below the clone, since a timer or tween may belong to an object or
    // component at any depth.
    std::vector<GameObject*> stack{level};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        engine->timers().cancel_owned_by(g->id());
        engine->tweens().kill_target(g);
        for (const auto& c : g->components()) {
            engine->timers().cancel_owned_by(c->id());  // also its delayed calls by name
            engine->tweens().kill_target(c.get());
        }
        for (GameObject* child : g->children()) stack.push_back(child);
    }
    level->scene()->destroy(level);
}

void add_drag_limits(GameObject* root) {
    // The level may have been dropped during the delay, and then there is nothing to limit.
    if (!root || being_discarded(root)) return;
    for (QuickDrag* drag : root->get_components_in_children<QuickDrag>(false))
        if (drag->is_active_and_enabled()) drag->game_object()->add_component<DragLimit>();
}

void DragLimitScans::schedule(Component& owner, std::function<GameObject*()> current) {
    Engine* engine = owner.engine();
    if (!engine) return;
    // The count falls again only when the timer fires. The timer belongs to the manager passed as
    // owner, not to the level, so discarding the level does not cancel it and leave the scan
    // pending.
    ++pending_;
    // The callback holds this, so the scans object must last as long as its owner; LevelSequence
    // keeps it as a member and passes itself.
    engine->timers().after(
        kDragLimitDelay,
        [this, current = std::move(current)] {
            --pending_;
            add_drag_limits(current());
        },
        &owner);
}

}  // namespace wz::game
