// Level 188: four dark bulbs for the garland; each lights after three seconds under the lamp.
#include <algorithm>
#include <array>

#include "toolkit/christmas_level.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level188 : public ChristmasLevel<Level188> {
public:
    static constexpr float kPassDelay = 1.5f;
    // A bulb is under the lamp within this squared distance of it (about 70.7 units).
    static constexpr float kUnderLampSq = 5000;
    // Seconds under the lamp a bulb needs, in one visit or several.
    static constexpr float kChargeSeconds = 3;
    // Frame times summed in single precision fall a little short (180 sixtieths add up to
    // 2.999998), so the last frame of the third second would not count without this slack.
    static constexpr float kTimeSlack = 1e-4f;
    static constexpr float kGoneAfter = 0.5f;
    // A charging bulb swells a little, so the player sees the lamp working on it.
    static constexpr float kFullSwell = 0.2f;

    Ref<GameObject> red, green, blue, pink;
    Ref<GameObject> redC, greenC, blueC, pinkC;
    Ref<GameObject> lampPos;
    float _timerR = 0, _timerG = 0, _timerB = 0, _timerP = 0;
    bool _isRed = true, _isGreen = true, _isBlue = true, _isPink = true;

    void update(float dt) override {
        if (isPassed) return;
        for (const Bulb& b : bulbs()) charge(b, dt);
    }

    void _detectPass() {
        if (!_isRed && !_isGreen && !_isBlue && !_isPink) Correct();
    }

private:
    struct Bulb {
        Ref<GameObject>* bulb;
        Ref<GameObject>* lit;
        float* timer;
        bool* dark;
    };
    std::array<Bulb, 4> bulbs() {
        return {{{&red, &redC, &_timerR, &_isRed},
                 {&green, &greenC, &_timerG, &_isGreen},
                 {&blue, &blueC, &_timerB, &_isBlue},
                 {&pink, &pinkC, &_timerP, &_isPink}}};
    }

    void charge(const Bulb& b, float dt) {
        GameObject* bulb = b.bulb->get();
        GameObject* lamp = lampPos.get();
        if (!bulb || !lamp || !*b.dark) return;
        const Vec2 gap = bulb->rect().anchored_position() - lamp->rect().anchored_position();
        if (gap.sqr_length() >= kUnderLampSq) return;
        *b.timer += dt;
        const float share = std::min(*b.timer / kChargeSeconds, 1.f);
        bulb->rect().set_local_scale({1 + kFullSwell * share, 1 + kFullSwell * share, 1});
        if (*b.timer < kChargeSeconds - kTimeSlack) return;
        *b.dark = false;
        if (GameObject* lit = b.lit->get()) lit->set_active(true);
        if (Image* look = bulb->get_component<Image>()) look->set_enabled(false);
        Ref<GameObject> gone(bulb);
        After(kGoneAfter, [this, gone] {
            if (GameObject* g = gone.get()) g->set_active(false);
            _detectPass();
        });
    }
};

void register_Level188(TypeRegistry& r) {
    register_christmas_level(r.add<Level188>("Level188"))
        .field("red", &Level188::red)
        .field("green", &Level188::green)
        .field("blue", &Level188::blue)
        .field("pink", &Level188::pink)
        .field("redC", &Level188::redC)
        .field("greenC", &Level188::greenC)
        .field("blueC", &Level188::blueC)
        .field("pinkC", &Level188::pinkC)
        .field("lampPos", &Level188::lampPos)
        .field("_timerR", &Level188::_timerR)
        .field("_timerG", &Level188::_timerG)
        .field("_timerB", &Level188::_timerB)
        .field("_timerP", &Level188::_timerP)
        .field("_isRed", &Level188::_isRed)
        .field("_isGreen", &Level188::_isGreen)
        .field("_isBlue", &Level188::_isBlue)
        .field("_isPink", &Level188::_isPink)
        .handler("_detectPass", &Level188::_detectPass);
}

}  // namespace wz::game
