// Level 34: a steamed-up mirror; rub it long enough and the fog clears from the face behind it.
#include <algorithm>

#include "core/level_script.h"
#include "levels/031-040/held_step.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level34 : public ComponentOf<Level34, LevelScript> {
public:
    static constexpr float kCorrectDelay = 0.8f;
    static constexpr float kPassDelay = 0.8f;
    static constexpr int kRubMoves = 150;
    // The fog thins as it is rubbed, down to this share of its opacity before it goes: a player
    // who gives up after a few strokes has seen it working.
    static constexpr float kThinnestFog = 0.3f;

    Ref<GameObject> correct;
    Ref<GameObject> water;
    Vec2 originalPos;
    int dragNum = kRubMoves;

    void start() override {
        if (GameObject* w = water.get())
            if (Image* fog = w->get_component<Image>()) fogAlpha_ = fog->color.a;
        rubTotal_ = std::max(dragNum, 1);
        StartContract();
    }
    // Back on screen: a success step held while away runs now (see held_step.h).
    void on_enable() override {
        LevelScript::on_enable();
        if (held_.take()) After(0, [this] { Correct(); });
    }

    // Every movement of a finger rubbing the fog wipes a little of it away.
    void OnDragging() {
        --dragNum;
        thin_fog();
        if (dragNum > 0 || isPassed) return;
        isPassed = true;
        if (GameObject* w = water.get()) w->set_active(false);
        invoke("Correct", kCorrectDelay);
    }

    // Latched when the fog went; this gives the success steps, the tick in front of the mirror.
    void Correct() {
        if (held_.hold_if_off_screen(*this)) return;
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }

private:
    void thin_fog() {
        GameObject* w = water.get();
        Image* fog = w ? w->get_component<Image>() : nullptr;
        if (!fog) return;
        const float left = std::clamp(float(dragNum) / float(rubTotal_), 0.f, 1.f);
        fog->color.a = fogAlpha_ * (kThinnestFog + (1 - kThinnestFog) * left);
    }

    float fogAlpha_ = 1;
    int rubTotal_ = kRubMoves;
    HeldStep held_;
};

void register_Level34(TypeRegistry& r) {
    r.add<Level34>("Level34")
        .base<LevelScript>()
        .field("correct", &Level34::correct)
        .field("water", &Level34::water)
        .field("originalPos", &Level34::originalPos)
        .field("dragNum", &Level34::dragNum)
        .handler("OnDragging", &Level34::OnDragging)
        .handler("Correct", &Level34::Correct);
}

}  // namespace wz::game
