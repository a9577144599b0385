// The Christmas sequence: its layouts, counters and clone.
#pragma once

#include <vector>

#include "flow/level_clones.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class PrefsStore;
}

namespace wz::game {

class ChristmasLevelManager : public ComponentOf<ChristmasLevelManager> {
public:
    static inline Ref<ChristmasLevelManager> instance;
    static inline int curLevelNum = 1;
    static inline int levelTotalNum = 0;

    // Left empty in the layout, it is filled with the Christmas layouts that exist.
    std::vector<Ref<GameObject>> christmasLevels;
    Ref<GameObject> levelParent;
    Ref<GameObject> lastClonedLevel;
    Ref<GameObject> currentLevelPrefab;

    // Drops every mode's clone, saves `levelNum` as given, then clamps it and clones that level.
    void InstantiateNewLevel(int levelNum);
    void DestroyOldLevel();
    void UnlockNextLevel();

    bool drag_limit_pending() const { return scans_.pending(); }

    static void ResetClassState();

protected:
    void awake() override;
    void on_destroy() override;

private:
    PrefsStore& prefs() const;
    DragLimitScans scans_;
};

void register_christmas_level_manager_type(TypeRegistry& registry);

}  // namespace wz::game
