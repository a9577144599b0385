// Level 219: the door's lock is a panel of six turned tiles; set every picture upright.
#include <vector>

#include "levels/211-220/door_level.h"

namespace wz::game {

class Level219 : public DoorLevel<Level219> {
public:
    static constexpr int kTiles = 6;
    static constexpr int kQuarterTurns = 4;
    static constexpr float kTurnDegrees = 90;
    static constexpr float kCorrectDelay = 2.f;
    // The panel stays up this long with every tile upright before the door opens.
    static constexpr float kOpenAfter = 1.5f;

    Ref<GameObject> pic;
    std::vector<Ref<GameObject>> pics;
    // Each tile's quarter turns away from upright, as the layout turned it.
    std::vector<int> picSeqs;
    Ref<GameObject> right;
    Ref<GameObject> closeDoor;
    Ref<GameObject> openDoor;

    void onCloseDoorClk() {
        if (GameObject* panel = pic.get()) panel->set_active(true);
    }

    void onPicClk(int pIndex) {
        if (isPassed || pIndex < 0 || pIndex >= int(pics.size()) || pIndex >= int(picSeqs.size()))
            return;
        if (GameObject* tile = pics[size_t(pIndex)].get())
            engine()->tweens().rotate(tile, {0, 0, kTurnDegrees}, 0).relative().owner(this);
        int& turns = picSeqs[size_t(pIndex)];
        if (++turns >= kQuarterTurns) turns = 0;
        if (!AllUpright()) return;
        if (GameObject* mark = right.get()) mark->set_active(true);
        showCorrect(kCorrectDelay);
        After(kOpenAfter, [this] {
            if (GameObject* panel = pic.get()) panel->set_active(false);
            if (GameObject* open = openDoor.get()) open->set_active(true);
            if (GameObject* closed = closeDoor.get()) closed->set_active(false);
        });
    }

private:
    bool AllUpright() const {
        if (int(picSeqs.size()) < kTiles) return false;
        for (int i = 0; i < kTiles; ++i)
            if (picSeqs[size_t(i)] != 0) return false;
        return true;
    }
};

void register_Level219(TypeRegistry& r) {
    register_door_level(r.add<Level219>("Level219"))
        .field("pic", &Level219::pic)
        .field("pics", &Level219::pics)
        .field("picSeqs", &Level219::picSeqs)
        .field("right", &Level219::right)
        .field("closeDoor", &Level219::closeDoor)
        .field("openDoor", &Level219::openDoor)
        .handler("onCloseDoorClk", &Level219::onCloseDoorClk)
        .handler("onPicClk", &Level219::onPicClk);
}

}  // namespace wz::game
