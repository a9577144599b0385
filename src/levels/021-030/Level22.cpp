// Level 22: the door opens for a finger held on its fingerprint reader long enough.
#include "core/level_script.h"
#include "toolkit/hold_buttons.h"

namespace wz::game {

class Level22 : public ComponentOf<Level22, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    Ref<GameObject> doorClose;
    Ref<GameObject> doorOpen;
    Ref<OnButtonLongTap> fingerprint;
    int tapNum = kLongHoldFrames;

    void start() override { StartContract(); }

    void update(float) override {
        if (!held_long_enough(*this, fingerprint, tapNum)) return;
        if (GameObject* g = doorClose.get()) g->set_active(false);
        if (GameObject* g = doorOpen.get()) g->set_active(true);
        Correct();
    }

    // The latch is taken by the reader's count above.
    void Correct() { Succeed(correct.get(), kPassDelay); }
};

void register_Level22(TypeRegistry& r) {
    r.add<Level22>("Level22")
        .base<LevelScript>()
        .field("correct", &Level22::correct)
        .field("doorClose", &Level22::doorClose)
        .field("doorOpen", &Level22::doorOpen)
        .field("fingerprint", &Level22::fingerprint)
        .field("tapNum", &Level22::tapNum)
        .handler("Correct", &Level22::Correct);
}

}  // namespace wz::game
