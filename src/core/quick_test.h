// The hidden developer button: twenty presses in a row open every level and give 999 keys.
#pragma once

#include "platform/reflect/type_registry.h"

namespace wz::game {

inline constexpr int kQuickUnlockPresses = 20;
inline constexpr int kQuickUnlockKeys = 999;

class QuickTest : public ComponentOf<QuickTest> {
public:
    // Survives the scene reload the unlock does; only leaving the level panel starts it again.
    static inline int clickNum = 0;

    void QuickUnlock();
    static void ResetNumber() { clickNum = 0; }

    static void ResetClassState() { clickNum = 0; }
};

void register_quick_test_type(TypeRegistry& registry);

}  // namespace wz::game
