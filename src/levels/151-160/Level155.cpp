// Level 155: the coin sits at the bottom of the jar, and nothing on the table gets it out. Turn
// the phone upside down and lean it back, gently: a jolt or a straight flip does not do it.
#include <cmath>

#include "levels/151-160/hands_on_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/input/input.h"

namespace wz::game {

class Level155 : public ComponentOf<Level155, HandsOnLevel> {
public:
    // In g, device axes. Upside down is y up; leaning the screen back towards the sky takes z
    // below zero, which is what keeps the (x, y) part under 0.9 when the phone is held still.
    static constexpr float kMaxX = 0.3f;
    static constexpr float kMaxZ = 0.3f;
    static constexpr float kMinY = 0.7f;
    static constexpr float kMaxSideways = 0.9f;  // length of (x, y), strict

    Ref<GameObject> hand;
    Ref<GameObject> mag;
    Ref<GameObject> jianDao;
    Ref<GameObject> m1;
    Ref<GameObject> m2;
    Vec3 _initMagPos, _initHandPos, _initJdPos;
    bool _isMaged = false;

    static bool Holds(Vec3 a) {
        return a.x < kMaxX && a.z < kMaxZ && a.y > kMinY &&
               std::sqrt(a.x * a.x + a.y * a.y) < kMaxSideways;
    }

    void update(float) override {
        if (!isPassed && Holds(engine()->input().acceleration())) Correct();
    }

    void onMagDragEnd() {
        if (isPassed) return;
        Wrong();
        SnapBack(mag, _initMagPos);
    }
    void onHandDragEnd() {
        if (_isMaged) return;
        Wrong();
        SnapBack(hand, _initHandPos);
    }
    void onJDDragEnd() {
        if (isPassed) return;
        Wrong();
        SnapBack(jianDao, _initJdPos);
    }
    void onYTDragEnd() {}

protected:
    void OnCorrect() override {
        if (GameObject* g = m1.get()) g->set_active(false);
        if (GameObject* g = m2.get()) g->set_active(true);
    }

    void on_enable() override {
        HandsOnLevel::on_enable();
        _initMagPos = AnchoredOf(mag);
        _initHandPos = AnchoredOf(hand);
        _initJdPos = AnchoredOf(jianDao);
    }
};

void register_Level155(TypeRegistry& r) {
    register_hands_on_types(r);
    r.add<Level155>("Level155")
        .base<HandsOnLevel>()
        .field("hand", &Level155::hand)
        .field("mag", &Level155::mag)
        .field("jianDao", &Level155::jianDao)
        .field("m1", &Level155::m1)
        .field("m2", &Level155::m2)
        .field("_initMagPos", &Level155::_initMagPos)
        .field("_initHandPos", &Level155::_initHandPos)
        .field("_initJdPos", &Level155::_initJdPos)
        .field("_isMaged", &Level155::_isMaged)
        .handler("onMagDragEnd", &Level155::onMagDragEnd)
        .handler("onHandDragEnd", &Level155::onHandDragEnd)
        .handler("onJDDragEnd", &Level155::onJDDragEnd)
        .handler("onYTDragEnd", &Level155::onYTDragEnd);
}

}  // namespace wz::game
