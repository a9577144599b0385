// Level 107: the prize wheel is rigged and every spin loses; the pointer is on a pivot, and
// turning it round by hand wins. The handle itself is RotateForHandle's, on this same object.
#include <string>

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"

namespace wz::game {

class Level107 : public ComponentOf<Level107, LevelScript> {
public:
    static constexpr float kPassDelay = 1.0f;
    static constexpr int kFullTurn = 360;
    // A spin stops after a whole number of steps of `averageAngle`, from 1 up to a full turn:
    // always on a stop, and the prize lies between two stops.
    static constexpr int kMinSteps = 1;
    static constexpr int kStepsEnd = 9;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> roller;
    Ref<Button> spinButton;
    int cyclesNum = 10;
    float duration = 3;
    int averageAngle = 45;
    int lastAngle = 0;
    bool isPause = true;
    bool isRolling = false;
    int clickNum = 5;

    void start() override { StartContract(); }

    // The spin button does only this level's spin, whatever the layout bound to it.
    void on_enable() override {
        LevelScript::on_enable();
        if (Button* b = spinButton.get()) {
            b->on_click.remove_all_listeners();
            b->on_click.add_listener([this] { OnSpinButtonClick(); }, this);
        }
    }

    void OnSpinButtonClick() {
        if (isPause && !isRolling) isPause = false;
    }

    void update(float) override {
        if (isPause) return;
        isPause = true;
        isRolling = true;
        const int k = engine()->services().random.range(kMinSteps, kStepsEnd);
        const int angle = cyclesNum * kFullTurn + k * averageAngle - lastAngle;
        Log::info("本次旋转的度数： " + std::to_string(angle) + "\n");
        GameObject* wheel = roller.get();
        if (!wheel) {
            isRolling = false;
            return;
        }
        engine()
            ->tweens()
            .rotate(wheel, {0, 0, float(angle)}, duration, RotateMode::Beyond360)
            .ease(Ease::OutQuad)
            .owner(this)
            .on_complete([this] {
                lastAngle = kFullTurn;
                isRolling = false;
                Wrong();
            });
    }

    void Wrong() { CanonicalWrong(wrong.get()); }

    // A pointer turned while the wheel still rolls has not won anything yet.
    void Correct() {
        if (isPassed || isRolling) return;
        CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer);
    }
};

void register_Level107(TypeRegistry& r) {
    r.add<Level107>("Level107")
        .base<LevelScript>()
        .field("correct", &Level107::correct)
        .field("wrong", &Level107::wrong)
        .field("roller", &Level107::roller)
        .field("spinButton", &Level107::spinButton)
        .field("cyclesNum", &Level107::cyclesNum)
        .field("duration", &Level107::duration)
        .field("averageAngle", &Level107::averageAngle)
        .field("lastAngle", &Level107::lastAngle)
        .field("isPause", &Level107::isPause)
        .field("isRolling", &Level107::isRolling)
        .field("clickNum", &Level107::clickNum)
        .handler("OnSpinButtonClick", &Level107::OnSpinButtonClick)
        .handler("Wrong", &Level107::Wrong)
        .handler("Correct", &Level107::Correct);
}

}  // namespace wz::game
