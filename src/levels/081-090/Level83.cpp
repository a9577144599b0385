// Level 83: the traffic light is stuck on red; keep swiping until it turns green.
#include "core/level_script.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level83 : public ComponentOf<Level83, LevelScript> {
public:
    static constexpr float kCorrectDelay = 0.8f;
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    Ref<GameObject> redLight;
    Ref<GameObject> greenLight;
    Ref<Image> noEntry;
    Sprite entry;
    // Swipe movements still needed: a count of movement events, not of gestures.
    int swipeNum = 200;

    void start() override { StartContract(); }

    void OnSwiping() {
        --swipeNum;
        if (swipeNum > 0 || isPassed) return;
        if (Image* sign = noEntry.get()) sign->sprite = entry;
        isPassed = true;
        if (GameObject* r = redLight.get()) r->set_active(false);
        if (GameObject* g = greenLight.get()) g->set_active(true);
        invoke("Correct", kCorrectDelay);
    }

    // Reached only through OnSwiping's latch.
    void Correct() { Succeed(correct.get(), kPassDelay); }
};

void register_Level83(TypeRegistry& r) {
    r.add<Level83>("Level83")
        .base<LevelScript>()
        .field("correct", &Level83::correct)
        .field("redLight", &Level83::redLight)
        .field("greenLight", &Level83::greenLight)
        .field("noEntry", &Level83::noEntry)
        .field("entry", &Level83::entry)
        .field("swipeNum", &Level83::swipeNum)
        .handler("OnSwiping", &Level83::OnSwiping)
        .handler("Correct", &Level83::Correct);
}

}  // namespace wz::game
