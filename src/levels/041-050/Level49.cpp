// Level 49: how many piglets? Six are in sight; poke the sleeping sow and she rolls over,
// showing the seventh that slept behind her.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

class Level49 : public CounterAnswerLevel<Level49> {
public:
    static constexpr int kAnswer = 7;
    static constexpr float kPassDelay = 1.5f;
    // Each poke jolts the sow a little, so the player sees the taps land.
    static constexpr float kJoltSeconds = 0.25f;
    static constexpr float kJoltDegrees = 8.f;

    Ref<GameObject> pig;
    Ref<GameObject> pigTapped;
    // Pokes still needed before the sow rolls over.
    int tapNum = 8;

    void OnTap() {
        --tapNum;
        GameObject* sow = pig.get();
        if (tapNum > 0 || isPassed) {
            if (sow && tapNum > 0)
                engine()->tweens().shake_rotation(sow, kJoltSeconds, kJoltDegrees).owner(this);
            return;
        }
        if (sow) sow->set_active(false);
        if (GameObject* rolled = pigTapped.get()) rolled->set_active(true);
    }
};

void register_Level49(TypeRegistry& r) {
    auto type = r.add<Level49>("Level49");
    register_counter_answer<Level49>(type.base<LevelScript>())
        .field("pig", &Level49::pig)
        .field("pigTapped", &Level49::pigTapped)
        .field("tapNum", &Level49::tapNum)
        .handler("OnTap", &Level49::OnTap);
}

}  // namespace wz::game
