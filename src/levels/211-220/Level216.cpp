// Level 216: the door opens when the switch panel shows the pattern on its sign.
#include <array>
#include <vector>

#include "levels/211-220/door_level.h"

namespace wz::game {

class Level216 : public DoorLevel<Level216> {
public:
    static constexpr float kCorrectDelay = 0.5f;
    // The sign's pattern, row by row on the three-by-three panel: every light on but the
    // middle of the top and bottom rows.
    static constexpr std::array<bool, 9> kPattern = {true, false, true, true, true,
                                                      true, true,  false, true};

    std::vector<Ref<GameObject>> btns;
    Ref<GameObject> closeDoor;
    Ref<GameObject> openDoor;

    void onBtnClk(int bIndex) {
        if (isPassed || bIndex < 0 || bIndex >= int(btns.size())) return;
        if (GameObject* light = btns[size_t(bIndex)].get())
            light->set_active(!light->active_self());
        if (!ShowsPattern()) return;
        showCorrect(kCorrectDelay);
        if (GameObject* closed = closeDoor.get()) closed->set_active(false);
        if (GameObject* open = openDoor.get()) open->set_active(true);
    }

private:
    bool ShowsPattern() const {
        if (btns.size() < kPattern.size()) return false;
        for (size_t i = 0; i < kPattern.size(); ++i) {
            const GameObject* light = btns[i].get();
            if (!light || light->active_self() != kPattern[i]) return false;
        }
        return true;
    }
};

void register_Level216(TypeRegistry& r) {
    register_door_level(r.add<Level216>("Level216"))
        .field("btns", &Level216::btns)
        .field("closeDoor", &Level216::closeDoor)
        .field("openDoor", &Level216::openDoor)
        .handler("onBtnClk", &Level216::onBtnClk);
}

}  // namespace wz::game
