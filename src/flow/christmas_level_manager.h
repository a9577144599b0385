// The Christmas sequence: its layouts, counters and clone.
#pragma once

#include <vector>

#include "flow/level_sequence.h"

namespace wz::game {

class ChristmasLevelManager : public LevelSequence<ChristmasLevelManager> {
public:
    static inline Ref<ChristmasLevelManager> instance;
    static inline int curLevelNum = 1;
    static inline int levelTotalNum = 0;

    // Left empty in the layout, it is filled with the Christmas layouts that exist.
    std::vector<Ref<GameObject>> christmasLevels;

    // Drops every mode's clone, saves `levelNum` as given, then clamps it and clones that level.
    void InstantiateNewLevel(int levelNum);
    void UnlockNextLevel();

    static void ResetClassState();

protected:
    void awake() override;
    void on_destroy() override;
};

void register_christmas_level_manager_type(TypeRegistry& registry);

}  // namespace wz::game
