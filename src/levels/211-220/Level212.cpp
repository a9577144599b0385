// Level 212: the key lies in plain sight; carried to the lock, it opens the door.
#include "levels/211-220/door_level.h"

namespace wz::game {

class Level212 : public DoorLevel<Level212> {
public:
    static constexpr float kCorrectDelay = 0.5f;
    // The key turns in the lock when dropped within this squared distance of it (100 units).
    static constexpr float kInLockSq = 10000;

    Ref<GameObject> openMen;
    Ref<GameObject> closeMen;
    Ref<GameObject> key;
    Ref<GameObject> tar;

    void start() override {
        DoorLevel::start();
        _initKeyPos = AnchoredOf(key);
    }

    void onKeyDragEnd() {
        GameObject* k = key.get();
        if (!k) return;
        if (isPassed || _calDis(k, tar.get()) >= kInLockSq) {
            SnapBack(k, _initKeyPos);
            return;
        }
        k->set_active(false);
        if (GameObject* open = openMen.get()) open->set_active(true);
        if (GameObject* closed = closeMen.get()) closed->set_active(false);
        showCorrect(kCorrectDelay);
    }

private:
    Vec2 _initKeyPos;
};

void register_Level212(TypeRegistry& r) {
    register_door_level(r.add<Level212>("Level212"))
        .field("openMen", &Level212::openMen)
        .field("closeMen", &Level212::closeMen)
        .field("key", &Level212::key)
        .field("tar", &Level212::tar)
        .handler("onKeyDragEnd", &Level212::onKeyDragEnd);
}

}  // namespace wz::game
