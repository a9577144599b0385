// Level 148: the blue car rolls only while the red one is held still; hold it with one finger
// and drive the blue car to it with another.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/gestures/quick_drag.h"

namespace wz::game {

class Level148 : public ComponentOf<Level148, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;
    // The cars meet when their squared distance, in canvas units, is below this (about 224).
    static constexpr float kMeetDistanceSq = 50000.f;
    static constexpr float kRefuseSeconds = 0.3f;
    static constexpr float kRefuseStrength = 12.f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> car1;  // held
    Ref<GameObject> car2;  // dragged, while car1 is held
    bool _isHoldA = false;
    bool _isHoldB = false;

    void start() override { StartContract(); }

    // Shown again, nothing is held: the blue car is locked until the red one is pressed anew.
    void on_enable() override {
        LevelScript::on_enable();
        hold_car1(false);
        _isHoldB = false;
    }

    void update(float) override {
        if (isPassed) return;
        GameObject* a = car1.get();
        GameObject* b = car2.get();
        if (!a || !b) return;
        const Vec2 d = a->rect().anchored_position() - b->rect().anchored_position();
        if (d.x * d.x + d.y * d.y < kMeetDistanceSq) Correct();
    }

    // Letting go of the red car mid-drive stops the blue one where it is.
    void onCar1Trigger() { hold_car1(true); }
    void onCar1TriggerCancle() { hold_car1(false); }
    // Pressed while the red car is free, the blue one rocks on its brakes instead of rolling.
    void onCar2Trigger() {
        _isHoldB = true;
        if (_isHoldA) return;
        if (GameObject* b = car2.get())
            engine()->tweens().shake_position(b, kRefuseSeconds, kRefuseStrength).owner(this);
    }
    void onCar2TriggerCancle() { _isHoldB = false; }

    void Correct() {
        CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true);
    }
    void Wrong() { ShowWrong(wrong.get(), kWrongMarkSeconds, /*to_front=*/true); }

private:
    void hold_car1(bool held) {
        _isHoldA = held;
        if (GameObject* b = car2.get())
            if (QuickDrag* drag = b->get_component<QuickDrag>()) drag->set_enabled(held);
    }
};

void register_Level148(TypeRegistry& r) {
    r.add<Level148>("Level148")
        .base<LevelScript>()
        .field("correct", &Level148::correct)
        .field("wrong", &Level148::wrong)
        .field("car1", &Level148::car1)
        .field("car2", &Level148::car2)
        .field("_isHoldA", &Level148::_isHoldA)
        .field("_isHoldB", &Level148::_isHoldB)
        .handler("onCar1Trigger", &Level148::onCar1Trigger)
        .handler("onCar1TriggerCancle", &Level148::onCar1TriggerCancle)
        .handler("onCar2Trigger", &Level148::onCar2Trigger)
        .handler("onCar2TriggerCancle", &Level148::onCar2TriggerCancle)
        .handler("Correct", &Level148::Correct)
        .handler("Wrong", &Level148::Wrong);
}

}  // namespace wz::game
