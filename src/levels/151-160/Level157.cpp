// Level 157: a claw machine with a piggy bank inside and three buttons below. Breaking the pig
// only shows the gem; the prize comes out by holding all three buttons or pinching the claw down.
#include "levels/151-160/hands_on_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level157 : public ComponentOf<Level157, TriplePressLevel> {
public:
    static constexpr float kGrabY = -244.f;  // anchored: the claw reaches the prize here
    static constexpr float kLowerSeconds = 1.f;

    Ref<GameObject> pig;
    Ref<GameObject> suiPig;
    Ref<GameObject> gem;
    Ref<GameObject> jq;

    void onPigClk() {
        if (GameObject* g = pig.get()) g->set_active(false);
        if (GameObject* g = suiPig.get()) g->set_active(true);
        if (GameObject* g = gem.get()) g->set_active(true);
    }

    void onPinch() {
        GameObject* claw = jq.get();
        if (!claw) return;
        engine()->tweens()
            .move_anchored_y(claw, kGrabY, kLowerSeconds)
            .owner(this)
            .on_complete([this] { Correct(); });
    }
};

void register_Level157(TypeRegistry& r) {
    register_hands_on_types(r);
    r.add<Level157>("Level157")
        .base<TriplePressLevel>()
        .field("pig", &Level157::pig)
        .field("suiPig", &Level157::suiPig)
        .field("gem", &Level157::gem)
        .field("jq", &Level157::jq)
        .handler("onPigClk", &Level157::onPigClk)
        .handler("onPinch", &Level157::onPinch);
}

}  // namespace wz::game
