// Level 211: the way in is no riddle at all: the door simply opens when tapped.
#include "levels/211-220/door_level.h"

namespace wz::game {

class Level211 : public DoorLevel<Level211> {
public:
    static constexpr float kCorrectDelay = 0.5f;

    Ref<GameObject> openMen;
    Ref<GameObject> closeMen;

    void onDoorClk() {
        if (isPassed) return;
        if (GameObject* open = openMen.get()) open->set_active(true);
        if (GameObject* closed = closeMen.get()) closed->set_active(false);
        showCorrect(kCorrectDelay);
    }
};

void register_Level211(TypeRegistry& r) {
    register_door_level(r.add<Level211>("Level211"))
        .field("openMen", &Level211::openMen)
        .field("closeMen", &Level211::closeMen)
        .handler("onDoorClk", &Level211::onDoorClk);
}

}  // namespace wz::game
