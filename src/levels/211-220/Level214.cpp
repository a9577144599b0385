// Level 214: the bird outside only wants the window opened, and a tap opens it.
#include "levels/211-220/door_level.h"

namespace wz::game {

class Level214 : public DoorLevel<Level214> {
public:
    static constexpr float kCorrectDelay = 1.f;

    Ref<GameObject> window;
    Ref<GameObject> windowOpen;

    void onWindowClk() {
        if (isPassed) return;
        if (GameObject* closed = window.get()) closed->set_active(false);
        if (GameObject* open = windowOpen.get()) open->set_active(true);
        showCorrect(kCorrectDelay);
    }
};

void register_Level214(TypeRegistry& r) {
    register_door_level(r.add<Level214>("Level214"))
        .field("window", &Level214::window)
        .field("windowOpen", &Level214::windowOpen)
        .handler("onWindowClk", &Level214::onWindowClk);
}

}  // namespace wz::game
