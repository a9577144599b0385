// Level 189: a present tied too tight for a tap; pinched with two fingers, it opens.
#include "toolkit/christmas_level.h"

namespace wz::game {

class Level189 : public ChristmasLevel<Level189> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> gift;
    Ref<GameObject> openGift;

    void onPinch() {
        if (isPassed) return;
        if (GameObject* open = openGift.get()) open->set_active(true);
        if (GameObject* closed = gift.get()) closed->set_active(false);
        Correct();
    }
};

void register_Level189(TypeRegistry& r) {
    register_christmas_level(r.add<Level189>("Level189"))
        .field("gift", &Level189::gift)
        .field("openGift", &Level189::openGift)
        .handler("onPinch", &Level189::onPinch);
}

}  // namespace wz::game
