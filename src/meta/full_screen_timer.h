// A full-screen "3, 2, 1" counter: each number pops to full size in half a second.
#pragma once

#include "platform/anim/tween.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class Text;
}

namespace wz::game {

inline constexpr float kFullScreenTimerStart = 3;

class FullScreenTimer : public ComponentOf<FullScreenTimer> {
public:
    Ref<Text> timerText;
    TweenHandle timeSequence;
    float timer = kFullScreenTimerStart;

protected:
    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;
};

void register_full_screen_timer_type(TypeRegistry& registry);

}  // namespace wz::game
