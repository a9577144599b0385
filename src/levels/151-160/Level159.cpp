// Level 159: the cork is stuck in the bottle; each swipe works it up a little, and once it is
// high enough it pops out.
#include "levels/151-160/hands_on_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level159 : public ComponentOf<Level159, HandsOnLevel> {
public:
    static constexpr float kStep = 10.f;  // anchored y per swipe
    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kOutY = 430.f;  // anchored; above it the cork is free
    static constexpr float kPopY = 500.f;
    static constexpr float kPopSeconds = 0.3f;

    Ref<GameObject> cap;

    // A swipe during a step starts another step from where the cork is; each step's end tests
    // the height.
    void onSwipe() {
        if (isPassed) return;
        GameObject* c = cap.get();
        if (!c) return;
        engine()->tweens()
            .move_anchored_y(c, kStep, kStepSeconds)
            .relative()
            .owner(this)
            .on_complete([this] {
                GameObject* cork = cap.get();
                if (!cork || cork->rect().anchored_position().y <= kOutY) return;
                showCorrect();
                engine()->tweens().move_anchored_y(cork, kPopY, kPopSeconds).owner(this);
            });
    }
};

void register_Level159(TypeRegistry& r) {
    register_hands_on_types(r);
    r.add<Level159>("Level159")
        .base<HandsOnLevel>()
        .field("cap", &Level159::cap)
        .handler("onSwipe", &Level159::onSwipe);
}

}  // namespace wz::game
