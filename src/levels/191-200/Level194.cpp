// Level 194: a plank is nailed across the prize wheel; spun with the plank on, it wins nothing.
#include <string>

#include "platform/base/log.h"
#include "toolkit/christmas_level.h"

namespace wz::game {

class Level194 : public ChristmasLevel<Level194> {
public:
    static constexpr float kPassDelay = 1.5f;
    // The plank is off the wheel once dropped farther than this squared distance from home.
    static constexpr float kAwaySq = 20000;
    // A spin starts at this speed (degrees a second) and loses kBrake a second: 5 s, ~2500°.
    static constexpr float kSpinSpeed = 1000;
    static constexpr float kBrake = 200;

    Ref<GameObject> rotater;  // the wheel
    Ref<GameObject> fenge;  // the plank
    Vec2 _orgPos{-4, 5};
    bool _isMoved = false;
    bool _isRot = false;
    float _rotSpd = 0;

    void onFengeDragEnd() {
        GameObject* plank = fenge.get();
        if (_isMoved || !plank) return;
        const float away = (plank->rect().anchored_position() - _orgPos).sqr_length();
        if (away <= kAwaySq) return;
        Log::info(std::to_string(away));
        _isMoved = true;
        plank->set_active(false);
    }

    // Pressed mid-spin it does nothing; the wheel has to stop first.
    void onRotateBtnClk() {
        if (_isRot) return;
        _rotSpd = kSpinSpeed;
        _isRot = true;
    }

    void update(float dt) override {
        if (isPassed || !_isRot) return;
        _rotSpd -= kBrake * dt;
        if (_rotSpd < 0) {
            _rotSpd = 0;
            _isRot = false;
            if (_isMoved)
                Correct();
            else
                Wrong();
        }
        if (GameObject* wheel = rotater.get())
            wheel->rect().set_local_euler_z(wheel->rect().local_euler().z - _rotSpd * dt);
    }
};

void register_Level194(TypeRegistry& r) {
    register_christmas_level(r.add<Level194>("Level194"))
        .field("rotater", &Level194::rotater)
        .field("fenge", &Level194::fenge)
        .field("_orgPos", &Level194::_orgPos)
        .field("_isMoved", &Level194::_isMoved)
        .field("_isRot", &Level194::_isRot)
        .field("_rotSpd", &Level194::_rotSpd)
        .handler("onFengeDragEnd", &Level194::onFengeDragEnd)
        .handler("onRotateBtnClk", &Level194::onRotateBtnClk);
}

}  // namespace wz::game
