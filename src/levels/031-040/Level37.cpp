// Level 37: the number that comes after 36 is not on any button but in the level label.
#include "core/level_script.h"
#include "levels/031-040/level_label_press.h"

namespace wz::game {

class Level37 : public ComponentOf<Level37, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    Ref<GameObject> correctArea;

    void start() override {
        correctArea = find_level_label(*scene());
        StartContract();
    }

    void update(float) override {
        if (isPassed || !primary_pressed_on(engine()->input(), correctArea.get())) return;
        isPassed = true;
        Correct();
    }

    // Latched by the press on the label; this gives the success steps.
    void Correct() { Succeed(correct.get(), kPassDelay); }
    // The decoys' feedback has no latch: the input mask covers them after a pass.
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }
};

void register_Level37(TypeRegistry& r) {
    r.add<Level37>("Level37")
        .base<LevelScript>()
        .field("correct", &Level37::correct)
        .field("correctArea", &Level37::correctArea)
        .handler("Correct", &Level37::Correct)
        .handler("Wrong", &Level37::Wrong);
}

}  // namespace wz::game
