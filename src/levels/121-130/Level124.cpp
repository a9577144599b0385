// Level 124: the worker runs on the gear wheel for ever; hold the core down until the gears
// have slowed to a stop, and he can rest.
#include "core/level_script.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "toolkit/hold_buttons.h"

namespace wz::game {

class Level124 : public ComponentOf<Level124, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;
    static constexpr float kStopDelay = 1.f;
    // The gears' speed in degrees a second, and how fast holding the core brakes them: a
    // continuous hold of three seconds brings them to a stop.
    static constexpr float kFullSpeed = 60.f;
    static constexpr float kBrakePerSecond = 20.f;

    Ref<GameObject> correct;
    Ref<GameObject> man;
    Ref<GameObject> gear_1;
    Ref<GameObject> gear_2;
    Ref<GameObject> gear_3;
    Ref<GameObject> gear_4;
    Ref<GameObject> core;
    Sprite stopSprite;
    bool isStop = false;
    float angle = kFullSpeed;

    void start() override {
        if (!StartContract()) return;
        isStop = false;
    }

    void update(float dt) override {
        if (!isStop) {
            turn(gear_1, angle * dt);
            turn(gear_2, angle * dt);
            turn(gear_3, -angle * dt);
            turn(gear_4, -angle * dt);
        }
        const GameObject* c = core.get();
        const OnButtonLongTap* hold = c ? c->get_component<OnButtonLongTap>() : nullptr;
        if (hold && hold->isPressed) {
            angle -= kBrakePerSecond * dt;
            if (angle <= 0 && !isStop) {
                isStop = true;
                DelayStop();
            }
        } else {
            // Letting go restarts the count.
            angle = kFullSpeed;
        }
    }

    void DelayStop() {
        After(kStopDelay, [this] {
            if (GameObject* m = man.get()) {
                if (Animator* a = m->get_component<Animator>()) a->set_enabled(false);
                if (Image* i = m->get_component<Image>()) i->sprite = stopSprite;
            }
            Correct();
        });
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer); }

private:
    static void turn(Ref<GameObject>& gear, float degrees) {
        if (GameObject* g = gear.get())
            g->rect().set_local_euler_z(g->rect().local_euler().z + degrees);
    }
};

void register_Level124(TypeRegistry& r) {
    r.add<Level124>("Level124")
        .base<LevelScript>()
        .field("correct", &Level124::correct)
        .field("man", &Level124::man)
        .field("gear_1", &Level124::gear_1)
        .field("gear_2", &Level124::gear_2)
        .field("gear_3", &Level124::gear_3)
        .field("gear_4", &Level124::gear_4)
        .field("core", &Level124::core)
        .field("stopSprite", &Level124::stopSprite)
        .field("isStop", &Level124::isStop)
        .field("angle", &Level124::angle)
        .handler("DelayStop", &Level124::DelayStop)
        .handler("Correct", &Level124::Correct);
}

}  // namespace wz::game
