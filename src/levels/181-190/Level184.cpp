// Level 184: no key fits the lock, but a reindeer's antler does.
#include "toolkit/christmas_level.h"

namespace wz::game {

class Level184 : public ChristmasLevel<Level184> {
public:
    static constexpr float kPassDelay = 1.f;
    // The antler is in the lock when dropped within this squared distance of it (100 units).
    static constexpr float kInLockSq = 10000;

    Ref<GameObject> luj;
    Ref<GameObject> suo;
    Ref<GameObject> realSuo;

    void onLujDragEnd() {
        if (isPassed) return;
        GameObject* antler = luj.get();
        GameObject* lock = suo.get();
        if (!antler || !lock) return;
        const Vec2 gap = antler->rect().anchored_position() - lock->rect().anchored_position();
        if (gap.sqr_length() >= kInLockSq) return;
        Correct();
        antler->set_active(false);
        if (GameObject* open = realSuo.get()) open->set_active(true);
    }
};

void register_Level184(TypeRegistry& r) {
    register_christmas_level(r.add<Level184>("Level184"))
        .field("luj", &Level184::luj)
        .field("suo", &Level184::suo)
        .field("realSuo", &Level184::realSuo)
        .handler("onLujDragEnd", &Level184::onLujDragEnd);
}

}  // namespace wz::game
