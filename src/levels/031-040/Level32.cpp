// Level 32: an ant blown up to monster size; pinching it brings it back to ant size.
#include "core/level_script.h"
#include "levels/031-040/held_step.h"

namespace wz::game {

class Level32 : public ComponentOf<Level32, LevelScript> {
public:
    static constexpr float kCorrectDelay = 0.5f;
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    Ref<GameObject> ant;

    void start() override { StartContract(); }
    // Back on screen: a success step held while away runs now (see held_step.h).
    void on_enable() override {
        LevelScript::on_enable();
        if (held_.take()) After(0, [this] { Correct(); });
    }

    // Any pinch on the ant will do: it snaps to its true size at once and the tick follows.
    void OnPinch() {
        if (isPassed) return;
        isPassed = true;
        if (GameObject* a = ant.get()) a->rect().set_local_scale({1, 1, 1});
        invoke("Correct", kCorrectDelay);
    }

    // The latch was set by the pinch; this only gives the success steps.
    void Correct() {
        if (held_.hold_if_off_screen(*this)) return;
        Succeed(correct.get(), kPassDelay);
    }

private:
    HeldStep held_;
};

void register_Level32(TypeRegistry& r) {
    r.add<Level32>("Level32")
        .base<LevelScript>()
        .field("correct", &Level32::correct)
        .field("ant", &Level32::ant)
        .handler("OnPinch", &Level32::OnPinch)
        .handler("Correct", &Level32::Correct);
}

}  // namespace wz::game
