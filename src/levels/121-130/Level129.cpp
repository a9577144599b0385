// Level 129: the note is written on the back of the sheet; turn the phone face down to read it.
#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/input/input.h"

namespace wz::game {

class Level129 : public ComponentOf<Level129, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    // Gravity out of the screen's face: -1 lying face up, +1 lying face down.
    static constexpr float kFaceDownZ = 0.7f;

    Ref<GameObject> correct;
    Ref<GameObject> paper;
    Ref<GameObject> paperBack;

    void start() override { StartContract(); }

    void update(float) override {
        if (isPassed) return;
        if (engine()->input().acceleration().z > kFaceDownZ) {
            isPassed = true;
            Correct();
        }
    }

    // Reached only through update's latch.
    void Correct() {
        if (GameObject* p = paper.get()) p->set_active(false);
        if (GameObject* p = paperBack.get()) p->set_active(true);
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }
};

void register_Level129(TypeRegistry& r) {
    r.add<Level129>("Level129")
        .base<LevelScript>()
        .field("correct", &Level129::correct)
        .field("paper", &Level129::paper)
        .field("paperBack", &Level129::paperBack)
        .handler("Correct", &Level129::Correct);
}

}  // namespace wz::game
