// Level 15: the thermometer is cold; a warm finger held on it long enough makes it burst.
#include "core/level_script.h"
#include "platform/ui/image.h"
#include "toolkit/hold_buttons.h"

namespace wz::game {

class Level15 : public ComponentOf<Level15, LevelScript> {
public:
    static constexpr float kCorrectDelay = 0.4f;
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    // Carries the held-down button and the picture that changes.
    Ref<GameObject> temperature;
    Sprite transferSprite;
    // Held frames still needed; letting go keeps what was counted.
    int tapNum = 100;

    void start() override { StartContract(); }

    void update(float) override {
        GameObject* t = temperature.get();
        const OnButtonLongTap* hold = t ? t->get_component<OnButtonLongTap>() : nullptr;
        if (!hold || !hold->isPressed) return;
        --tapNum;
        if (tapNum > 0 || isPassed) return;
        isPassed = true;
        if (Image* img = t->get_component<Image>()) img->sprite = transferSprite;
        After(kCorrectDelay, [this] { Correct(); });
    }

    // Reached only through update's latch.
    void Correct() { Succeed(correct.get(), kPassDelay); }
    // A wrong pick is always answered, even after the pass.
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }
};

void register_Level15(TypeRegistry& r) {
    r.add<Level15>("Level15")
        .base<LevelScript>()
        .field("correct", &Level15::correct)
        .field("temperature", &Level15::temperature)
        .field("transferSprite", &Level15::transferSprite)
        .field("tapNum", &Level15::tapNum)
        .handler("Correct", &Level15::Correct)
        .handler("Wrong", &Level15::Wrong);
}

}  // namespace wz::game
