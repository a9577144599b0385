// The lemon that turns out to be an elf, of Levels 39 and 100.
#pragma once

#include "platform/scene/game_object.h"

namespace wz {
class Component;
}

namespace wz::game {

// Once the lemon is found it drops, a puff of smoke grows where it lands, and the smoke goes as
// the elf and the tick show; `lemon_goes` says whether the lemon goes with the smoke. Every step
// dies with `owner`, the level.
struct LemonElf {
    static constexpr float kFallY = -376.f;
    static constexpr float kFallSeconds = 0.8f;
    static constexpr float kPuffSeconds = 0.5f;
    // The levels pass this long after the find, however far the elf's entrance has got.
    static constexpr float kPassDelay = 3.f;

    Ref<GameObject> lemon;
    Ref<GameObject> smoke;
    Ref<GameObject> elf;
    Ref<GameObject> tick;
    bool lemon_goes = false;

    void enter(Component& owner) const;

private:
    void puff(Component& owner) const;
    void reveal() const;
};

}  // namespace wz::game
