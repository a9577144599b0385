// Level 24: the switch is split in two, and the light comes on only with both halves held.
#include "core/level_script.h"
#include "platform/ui/image.h"
#include "toolkit/level_links.h"

namespace wz::game {

// isHold1 / isHold2 come from Level24Shared: the OnButtonHold2 halves "Part 1" and "Part 2"
// write them every frame.
class Level24 : public ComponentOf<Level24, LevelScript>, public Level24Shared {
public:
    static constexpr float kPassDelay = 1.5f;
    // A held half sinks into the plate, as a rocker does under a finger, so a press of one half
    // alone is seen to work and only the other half is missing.
    static constexpr float kPressedScale = 0.92f;
    static constexpr float kPressedShade = 0.8f;

    Ref<GameObject> correct;
    Ref<Image> light;
    Sprite lightSprite;

    void start() override {
        isHold1 = false;
        isHold2 = false;
        StartContract();
    }

    void update(float) override {
        Sink("Part 1", isHold1);
        Sink("Part 2", isHold2);
        if (isHold1 && isHold2 && !isPassed) Correct();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        if (Image* l = light.get()) l->sprite = lightSprite;
        Succeed(correct.get(), kPassDelay);
    }

    void Wrong(GameObject* wrong) { ShowWrong(wrong); }

private:
    void Sink(const char* half_name, bool held) {
        GameObject* half = game_object()->find(half_name);
        if (!half) return;
        const float scale = held ? kPressedScale : 1.f;
        half->rect().set_local_scale({scale, scale, 1});
        const float shade = held ? kPressedShade : 1.f;
        if (Image* image = half->get_component<Image>())
            image->color = Color{shade, shade, shade, image->color.a};
    }
};

void register_Level24(TypeRegistry& r) {
    r.add<Level24>("Level24")
        .base<LevelScript>()
        .field("correct", &Level24::correct)
        .field("light", &Level24::light)
        .field("lightSprite", &Level24::lightSprite)
        .handler("Correct", &Level24::Correct)
        .handler("Wrong", &Level24::Wrong);
}

}  // namespace wz::game
