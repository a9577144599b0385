// Level 71: a night shot needs a long exposure: the camera counts the frames it is held.
#include "core/level_script.h"
#include "toolkit/hold_buttons.h"

namespace wz::game {

class Level71 : public ComponentOf<Level71, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;
    // Held frames the exposure needs; letting go keeps what was exposed so far.
    static constexpr int kHeldFrames = 100;

    Ref<GameObject> correct;
    Ref<OnButtonLongTap> _camera;
    int tapNum = kHeldFrames;

    void start() override { StartContract(); }

    void update(float) override {
        const OnButtonLongTap* camera = _camera.get();
        if (!camera || !camera->isPressed) return;
        --tapNum;
        if (tapNum > 0 || isPassed) return;
        isPassed = true;
        camera->game_object()->set_active(false);
        Correct();
    }

    // The latch is taken by the exposure count above.
    void Correct() { Succeed(correct.get(), kPassDelay); }
};

void register_Level71(TypeRegistry& r) {
    r.add<Level71>("Level71")
        .base<LevelScript>()
        .field("correct", &Level71::correct)
        .field("_camera", &Level71::_camera)
        .field("tapNum", &Level71::tapNum)
        .handler("Correct", &Level71::Correct);
}

}  // namespace wz::game
