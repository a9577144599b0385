// The classic sequence: its layouts, the current and best level, and making the current one.
#pragma once

#include <vector>

#include "flow/level_sequence.h"

namespace wz::game {

class LevelManager : public LevelSequence<LevelManager> {
public:
    static inline Ref<LevelManager> instance;
    static inline int curLevelNum = 1;
    static inline int levelTotalNum = 0;

    // Entry k - 1 is level k. Left empty in the layout, it is filled with the classic layouts
    // that exist.
    std::vector<Ref<GameObject>> levels;

    // Drops every mode's clone, makes level `levelNum` (clamped) current, saves it
    // and clones it into the play area.
    void InstantiateNewLevel(int levelNum);
    // Records a pass or skip of the current level: the best level moves on only from the best.
    void UnlockNextLevel();

    static void ResetClassState();

protected:
    void awake() override;
    void on_destroy() override;
};

void register_level_manager_type(TypeRegistry& registry);

}  // namespace wz::game
