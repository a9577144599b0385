// The five challenge sets: their layouts, per-set counters and the one clone they share.
#pragma once

#include <array>
#include <vector>

#include "core/game_state.h"
#include "flow/level_sequence.h"

namespace wz::game {

class ChaLevelManager : public LevelSequence<ChaLevelManager> {
public:
    static inline Ref<ChaLevelManager> instance;
    static inline bool isChristmasLevel = false;
    static inline int curLevelNum1 = 1, curLevelNum2 = 1, curLevelNum3 = 1, curLevelNum4 = 1,
                      curLevelNum5 = 1;
    // Per-set flags nothing sets; saved when the manager goes, as saves have always had them.
    static inline bool isCha1 = false, isCha2 = false, isCha3 = false, isCha4 = false,
                       isCha5 = false;

    // Left empty in the layout, each is filled with its set's layouts that exist.
    std::vector<Ref<GameObject>> chaLevels1, chaLevels2, chaLevels3, chaLevels4, chaLevels5;

    // Set n (1-5): drops every mode's clone, saves `levelNum` as given, then
    // clamps it into the set and clones that level.
    void InstantiateChaLevel(int set, int levelNum);
    void UnlockNextCha(int set);

    void InstantiateChaLevel1(int n) { InstantiateChaLevel(1, n); }
    void InstantiateChaLevel2(int n) { InstantiateChaLevel(2, n); }
    void InstantiateChaLevel3(int n) { InstantiateChaLevel(3, n); }
    void InstantiateChaLevel4(int n) { InstantiateChaLevel(4, n); }
    void InstantiateChaLevel5(int n) { InstantiateChaLevel(5, n); }
    void UnlockNextCha1() { UnlockNextCha(1); }
    void UnlockNextCha2() { UnlockNextCha(2); }
    void UnlockNextCha3() { UnlockNextCha(3); }
    void UnlockNextCha4() { UnlockNextCha(4); }
    void UnlockNextCha5() { UnlockNextCha(5); }

    // curLevelNum1 ... curLevelNum5 by set number.
    static int& CurLevelNum(int set);
    std::vector<Ref<GameObject>>& ChaLevels(int set);

    static void ResetClassState();

protected:
    void awake() override;
    void on_destroy() override;
};

void register_cha_level_manager_type(TypeRegistry& registry);

}  // namespace wz::game
