// Level 33: no 33 among the pictures; the real one is in the level label at the top.
#include "core/level_script.h"
#include "levels/031-040/level_label_press.h"

namespace wz::game {

class Level33 : public ComponentOf<Level33, LevelScript> {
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

void register_Level33(TypeRegistry& r) {
    r.add<Level33>("Level33")
        .base<LevelScript>()
        .field("correct", &Level33::correct)
        .field("correctArea", &Level33::correctArea)
        .handler("Correct", &Level33::Correct)
        .handler("Wrong", &Level33::Wrong);
}

}  // namespace wz::game
