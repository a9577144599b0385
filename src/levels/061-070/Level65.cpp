// Level 65: the letter is stuck inside the envelope. Hold the envelope and turn the phone
// upside down, and it falls out.
#include <algorithm>

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "toolkit/hold_buttons.h"

namespace wz::game {

class Level65 : public ComponentOf<Level65, LevelScript> {
public:
    // Accelerometer y above this: the phone is held upside down.
    static constexpr float kUpsideDownY = 0.6f;
    // How far the seal slides per g of sideways tilt each frame, and where it stops.
    static constexpr float kSlidePerG = 10.f;
    static constexpr float kMinX = -173.f;
    static constexpr float kMaxX = 183.f;
    static constexpr float kOpenY = 160.f;
    static constexpr float kOpenSeconds = 0.6f;
    static constexpr float kPassDelay = 3.f;

    Ref<GameObject> letter;
    Ref<GameObject> inner;
    Ref<GameObject> outer;
    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    bool isOpened = false;

    void awake() override {
        if (GameObject* o = outer.get()) onButtonLongTap_ = o->get_component<OnButtonLongTap>();
    }

    void start() override { StartContract(); }

    void update(float) override {
        if (isOpened) return;
        const Vec3 a = engine()->input().acceleration();
        const OnButtonLongTap* hold = onButtonLongTap_;
        if (a.y > kUpsideDownY && hold && hold->isPressed) {
            isOpened = true;
            isPassed = true;
            Correct();
            return;
        }
        if (GameObject* l = letter.get()) {
            Vec2 at = l->rect().anchored_position();
            at.x = std::clamp(at.x + a.x * kSlidePerG, kMinX, kMaxX);
            l->rect().set_anchored_position(at);
        }
    }

    void Correct() {
        if (GameObject* paper = inner.get())
            engine()->tweens().move_anchored_y(paper, kOpenY, kOpenSeconds).owner(this);
        Succeed(correct.get(), kPassDelay);
    }

    void Wrong() {
        CanonicalWrong(wrong.get());
        Log::info("lol");
    }

private:
    // The envelope's held-down flag; it lives as long as the envelope, which is the level's.
    const OnButtonLongTap* onButtonLongTap_ = nullptr;
};

void register_Level65(TypeRegistry& r) {
    r.add<Level65>("Level65")
        .base<LevelScript>()
        .field("letter", &Level65::letter)
        .field("inner", &Level65::inner)
        .field("outer", &Level65::outer)
        .field("correct", &Level65::correct)
        .field("wrong", &Level65::wrong)
        .field("isOpened", &Level65::isOpened)
        .handler("Correct", &Level65::Correct)
        .handler("Wrong", &Level65::Wrong);
}

}  // namespace wz::game
