// Level 15: the thermometer is cold; a warm finger held on it long enough makes it burst.
#include <algorithm>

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

    void start() override {
        heldTotal_ = std::max(tapNum, 1);
        if (Image* img = picture()) cold_ = img->color;
        StartContract();
    }

    void update(float) override {
        GameObject* t = temperature.get();
        const OnButtonLongTap* hold = t ? t->get_component<OnButtonLongTap>() : nullptr;
        if (!hold || !hold->isPressed || isPassed) return;
        --tapNum;
        warm_up();
        if (tapNum > 0) return;
        isPassed = true;
        if (Image* img = picture()) {
            img->sprite = transferSprite;
            img->color = cold_;
        }
        After(kCorrectDelay, [this] { Correct(); });
    }

    // Reached only through update's latch.
    void Correct() { Succeed(correct.get(), kPassDelay); }
    // A wrong pick is always answered, even after the pass.
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }

private:
    // Held, the thermometer blushes towards this, so a player sees the finger warming it long
    // before it bursts.
    static constexpr Color kWarm = Color::rgba8(255, 120, 100);

    Image* picture() {
        GameObject* t = temperature.get();
        return t ? t->get_component<Image>() : nullptr;
    }
    void warm_up() {
        Image* img = picture();
        if (!img) return;
        const float heat = std::clamp(1 - float(tapNum) / float(heldTotal_), 0.f, 1.f);
        img->color = {cold_.r + (kWarm.r - cold_.r) * heat, cold_.g + (kWarm.g - cold_.g) * heat,
                      cold_.b + (kWarm.b - cold_.b) * heat, cold_.a};
    }

    Color cold_;
    int heldTotal_ = 100;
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
