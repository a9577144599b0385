// Level 173: the boy shivers by the heater; push its three-way switch from cold up to warm.
#include "gesture_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level173 : public GestureLevel<Level173> {
public:
    // The knob's resting heights (anchored y), top to bottom.
    static constexpr float kWarmY = -240.4f;
    static constexpr float kMiddleY = -252.1f;
    static constexpr float kColdY = -263.8f;
    // Only the bottom step lies below this.
    static constexpr float kLowY = -260.f;
    // A drag event must move further than this (screen pixels) to push the knob.
    static constexpr float kPushPixels = 2.f;
    static constexpr float kSlideSeconds = 0.2f;

    Ref<GameObject> dw;  // the knob
    Ref<GameObject> leng, nuan;  // the boy shivering, the boy warm
    Ref<GameObject> nq1, nq2, rq1, rq2;  // the heater's lamps and heat waves

    void onDwDrag(GameObject* dragged) {
        GameObject* knob = dw.get();
        if (isPassed || !knob) return;
        const float y = knob->rect().anchored_position().y;
        const float d = drag_delta(dragged).y;
        if (y > kColdY && y < kWarmY) {
            if (d < -kPushPixels) Slide(kColdY, [this] { Look(false, false, true, false); });
            if (d > kPushPixels)
                Slide(kWarmY, [this] {
                    Look(true, true, false, true);
                    Correct();
                });
        }
        if (y < kLowY && d > kPushPixels)
            Slide(kMiddleY, [this] { Look(true, false, false, false); });
    }

private:
    // The last push wins: two slides at once would pull the knob both ways.
    void Slide(float to, std::function<void()> arrived) {
        GameObject* knob = dw.get();
        TweenManager& tweens = engine()->tweens();
        tweens.kill_target(knob);
        tweens.move_anchored_y(knob, to, kSlideSeconds).owner(this).on_complete(std::move(arrived));
    }

    void Look(bool lamp, bool second_wave, bool cold_lamp, bool warm) {
        set(rq1, lamp);
        set(nq1, lamp);
        set(rq2, second_wave);
        set(nq2, cold_lamp);
        set(leng, !warm);
        set(nuan, warm);
    }
    static void set(const Ref<GameObject>& g, bool on) {
        if (GameObject* o = g.get()) o->set_active(on);
    }
};

void register_Level173(TypeRegistry& r) {
    register_gesture_level<Level173>(r.add<Level173>("Level173").base<LevelScript>())
        .field("dw", &Level173::dw)
        .field("leng", &Level173::leng)
        .field("nuan", &Level173::nuan)
        .field("nq1", &Level173::nq1)
        .field("nq2", &Level173::nq2)
        .field("rq1", &Level173::rq1)
        .field("rq2", &Level173::rq2)
        .handler("onDwDrag", &Level173::onDwDrag);
}

}  // namespace wz::game
