// Level 150: the sailboat lies becalmed; the cloud above it is the one that can blow.
#include "core/level_script.h"

namespace wz::game {

class Level150 : public ComponentOf<Level150, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> windEft;

    void start() override { StartContract(); }

    // The success haptic raises the input mask, so a second tap cannot come.
    void onWinClk() {
        if (GameObject* w = windEft.get()) w->set_active(true);
        isPassed = true;
        Succeed(correct.get(), kPassDelay, PassBy::Timer);
    }

    void Wrong() { ShowWrong(wrong.get()); }
};

void register_Level150(TypeRegistry& r) {
    r.add<Level150>("Level150")
        .base<LevelScript>()
        .field("correct", &Level150::correct)
        .field("wrong", &Level150::wrong)
        .field("windEft", &Level150::windEft)
        .handler("onWinClk", &Level150::onWinClk)
        .handler("Wrong", &Level150::Wrong);
}

}  // namespace wz::game
