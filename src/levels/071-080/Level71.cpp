// Level 71: a night shot needs a long exposure: the camera counts the frames it is held.
#include "core/level_script.h"
#include "toolkit/hold_buttons.h"

namespace wz::game {

class Level71 : public ComponentOf<Level71, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    Ref<OnButtonLongTap> _camera;
    int tapNum = kLongHoldFrames;

    void start() override { StartContract(); }

    void update(float) override {
        if (held_long_enough(*this, _camera, tapNum)) Correct();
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
