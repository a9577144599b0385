// What every level manager does with a level's clone: make it, drop it, and limit its drags.
#pragma once

#include <functional>
#include <vector>

#include "core/discarded.h"
#include "platform/base/handle.h"
#include "platform/scene/game_object.h"

namespace wz::game {

// The delay after a clone is made before its drag elements get their DragLimit, so that each
// records the position the layout gave it.
inline constexpr float kDragLimitDelay = 0.02f;

// Clamps a 1-based level number into a list of `count` entries (count > 0). A number outside
// (an old or hand-edited save) is written to the log under `who`'s name.
int clamp_level(int level_num, int count, const char* who = nullptr);

// Activates the level's template (a catalogue stand-in's layout, built now if it is not yet) and
// clones it under `parent` with its local placement. The shell is told first, so whatever the
// previous level left raised (the input mask, a cleared back button) is lowered for the new one.
// Null when the layout does not build; the catalogue has said why in the log.
GameObject* clone_level(GameObject& level, GameObject* parent);

// Destroys a clone (at the end of the frame) and ends at once everything its level started:
// timers and delayed calls owned by its components, tweens on its objects. A success step due
// later in this same frame can then not reach the next level.
void discard_level(Ref<GameObject>& clone);

// Adds a DragLimit to every active QuickDrag object under `root`.
void add_drag_limits(GameObject* root);

// Counts the drag-limit scans still due, so that a player waiting for a level knows when the
// level is fully set up.
class DragLimitScans {
public:
    // Schedules a scan of whatever `current()` returns when the delay is over.
    void schedule(Component& owner, std::function<GameObject*()> current);
    bool pending() const { return pending_ > 0; }

private:
    int pending_ = 0;
};

}  // namespace wz::game
