// The UI shell: every screen outside the level layouts, and the calls level scripts make into it.
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz::game {

class UIManager : public ComponentOf<UIManager> {
public:
    static inline Ref<UIManager> instance;

    // Full-screen input blocker raised by a success haptic until the pass panel shows.
    Ref<GameObject> mask;

    // A haptic of `kind` (HapticKind); kind 4 (success) first raises the input mask.
    void DoVibrate(int kind);
    void SetHintMessage(int id1, int id2);
    void GamePass();
    void SetPassedMessage(int id);
};

}  // namespace wz::game
