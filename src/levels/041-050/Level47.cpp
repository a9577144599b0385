// Level 47: how much soil is in a hole three metres each way? None: a hole is empty. Slide the
// answer back to zero.
#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/input/input.h"

namespace wz::game {

class Level47 : public ComponentOf<Level47, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> slider;

    void start() override { StartContract(); }

    // A value set while the finger is still on the slider is not an answer yet; the slider's
    // release is judged by its SliderEvent.
    void OnValueChanged(float value) {
        if (engine()->input().primary_held()) return;
        if (value == 0.f)
            Correct();
        else
            Wrong();
    }

    void Correct() {
        isPassed = true;
        Succeed(correct.get(), kPassDelay);
    }
    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level47(TypeRegistry& r) {
    r.add<Level47>("Level47")
        .base<LevelScript>()
        .field("correct", &Level47::correct)
        .field("wrong", &Level47::wrong)
        .field("slider", &Level47::slider)
        .handler("OnValueChanged", &Level47::OnValueChanged)
        .handler("Correct", &Level47::Correct)
        .handler("Wrong", &Level47::Wrong);
}

}  // namespace wz::game
