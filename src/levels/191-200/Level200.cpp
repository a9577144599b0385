// Level 200: the little bird is frozen; a finger kept on it for three seconds in all warms it.
#include "toolkit/christmas_level.h"

namespace wz::game {

class Level200 : public ChristmasLevel<Level200> {
public:
    static constexpr float kPassDelay = 1.5f;
    // Seconds of contact the bird needs, added up over every press.
    static constexpr float kWarmSeconds = 3;

    Ref<GameObject> niao, niaoB;  // the bird frozen, the bird warm
    float _timer = 0;
    bool _isCount = false;

    void onNiaoBTrg() { _isCount = true; }
    void onNiaoBTrgExit() { _isCount = false; }

    void update(float dt) override {
        if (isPassed || !_isCount) return;
        _timer += dt;
        if (_timer < kWarmSeconds) return;
        if (GameObject* warm = niaoB.get()) warm->set_active(true);
        if (GameObject* cold = niao.get()) cold->set_active(false);
        Correct();
    }
};

void register_Level200(TypeRegistry& r) {
    register_christmas_level(r.add<Level200>("Level200"))
        .field("niao", &Level200::niao)
        .field("niaoB", &Level200::niaoB)
        .field("_timer", &Level200::_timer)
        .field("_isCount", &Level200::_isCount)
        .handler("onNiaoBTrg", &Level200::onNiaoBTrg)
        .handler("onNiaoBTrgExit", &Level200::onNiaoBTrgExit);
}

}  // namespace wz::game
