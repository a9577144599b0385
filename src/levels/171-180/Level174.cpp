// Level 174: the sleepyhead will not wake; carry the hammer to the bell and ring it three times.
#include "gesture_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level174 : public GestureLevel<Level174> {
public:
    // Squared anchored distance, strictly under which a swing strikes the bell (about 89.4).
    static constexpr float kStrikeDistanceSq = 8000.f;
    static constexpr float kSwingDegrees = 10.f;
    static constexpr float kSwingSeconds = 0.05f;
    static constexpr int kHitsToWake = 3;

    Ref<GameObject> chuizi;   // the hammer
    Ref<GameObject> lingdan;  // the bell
    Ref<GameObject> v1, v2, v3;  // the ring, louder with each hit
    Ref<GameObject> zz, wake;    // asleep, awake
    int _clkNum = 0;
    bool _isOnLd = false;

    // A tap swings the hammer; it is only at the end of the swing that the bell is struck.
    void onCzBtnClk() {
        GameObject* hammer = chuizi.get();
        if (isPassed || !hammer) return;
        TweenManager& tweens = engine()->tweens();
        tweens.sequence()
            .append(tweens.rotate(hammer, {0, 0, kSwingDegrees}, kSwingSeconds))
            .append(tweens.rotate(hammer, {0, 0, 0}, kSwingSeconds))
            .owner(this)
            .on_complete([this] { Strike(); });
    }

private:
    void Strike() {
        GameObject* hammer = chuizi.get();
        GameObject* bell = lingdan.get();
        if (isPassed || !hammer || !bell) return;
        const Vec2 d = hammer->rect().anchored_position() - bell->rect().anchored_position();
        if (d.x * d.x + d.y * d.y >= kStrikeDistanceSq) return;
        ++_clkNum;
        set(v1, _clkNum == 1);
        set(v2, _clkNum == 2);
        if (_clkNum < kHitsToWake) return;
        set(v3, true);
        set(wake, true);
        set(zz, false);
        Correct();
    }

    static void set(const Ref<GameObject>& g, bool on) {
        if (GameObject* o = g.get()) o->set_active(on);
    }
};

void register_Level174(TypeRegistry& r) {
    register_gesture_level<Level174>(r.add<Level174>("Level174").base<LevelScript>())
        .field("chuizi", &Level174::chuizi)
        .field("lingdan", &Level174::lingdan)
        .field("v1", &Level174::v1)
        .field("v2", &Level174::v2)
        .field("v3", &Level174::v3)
        .field("zz", &Level174::zz)
        .field("wake", &Level174::wake)
        .field("_clkNum", &Level174::_clkNum)
        .field("_isOnLd", &Level174::_isOnLd)
        .handler("onCzBtnClk", &Level174::onCzBtnClk);
}

}  // namespace wz::game
