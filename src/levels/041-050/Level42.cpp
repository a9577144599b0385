// Level 42: the drawing is pinned to the line by a peg; hold the peg to squeeze it open and
// the drawing drops into reach.
#include <algorithm>

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "toolkit/hold_buttons.h"

namespace wz::game {

class Level42 : public ComponentOf<Level42, LevelScript> {
public:
    static constexpr float kDropY = -40.f;
    static constexpr float kDropSeconds = 0.5f;
    static constexpr float kCorrectDelay = 0.5f;
    static constexpr float kPassDelay = 0.8f;
    // How far the drawing sags while the peg is squeezed, so the player sees the hold work.
    static constexpr float kSagPixels = 16.f;

    Ref<GameObject> correct;
    // The closed peg carries the held-down button; the open one replaces it.
    Ref<GameObject> clampClose;
    Ref<GameObject> clampOpen;
    Ref<GameObject> papaer;
    // Held frames still needed; letting go keeps what was counted.
    int tapNum = 100;

    void start() override {
        needed_ = std::max(tapNum, 1);
        if (GameObject* paper = papaer.get()) hangingY_ = paper->rect().anchored_position().y;
        StartContract();
    }

    void update(float) override {
        GameObject* closed = clampClose.get();
        const OnButtonLongTap* hold = closed ? closed->get_component<OnButtonLongTap>() : nullptr;
        if (!hold || !hold->isPressed) return;
        --tapNum;
        if (isPassed) return;
        if (tapNum > 0) {
            Sag();
            return;
        }
        isPassed = true;
        closed->set_active(false);
        if (GameObject* open = clampOpen.get()) open->set_active(true);
        if (GameObject* paper = papaer.get())
            engine()->tweens().move_anchored_y(paper, kDropY, kDropSeconds).owner(this);
        After(kCorrectDelay, [this] { Correct(); });
    }

    // Reached only through update's latch.
    void Correct() { Succeed(correct.get(), kPassDelay); }

private:
    void Sag() const {
        GameObject* paper = papaer.get();
        if (!paper) return;
        const float held = 1.f - std::clamp(static_cast<float>(tapNum) / needed_, 0.f, 1.f);
        Vec2 at = paper->rect().anchored_position();
        at.y = hangingY_ - kSagPixels * held;
        paper->rect().set_anchored_position(at);
    }

    int needed_ = 1;
    float hangingY_ = 0;
};

void register_Level42(TypeRegistry& r) {
    r.add<Level42>("Level42")
        .base<LevelScript>()
        .field("correct", &Level42::correct)
        .field("clampClose", &Level42::clampClose)
        .field("clampOpen", &Level42::clampOpen)
        .field("papaer", &Level42::papaer)
        .field("tapNum", &Level42::tapNum)
        .handler("Correct", &Level42::Correct);
}

}  // namespace wz::game
