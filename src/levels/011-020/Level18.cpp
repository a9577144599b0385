// Level 18: the elephant is far too big for the fridge until two fingers shrink it.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/base/math.h"
#include "platform/engine.h"

namespace wz::game {

class Level18 : public ComponentOf<Level18, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr float kSmallScale = 0.3f;
    // A big elephant pushed at the fridge wobbles (degrees, seconds) and stays out, so the
    // player sees it does not fit rather than the drop ignored.
    static constexpr float kWobbleDegrees = 12.f;
    static constexpr float kWobbleSeconds = 0.4f;

    Ref<GameObject> correct;
    Ref<GameObject> icebox;
    Ref<GameObject> elephant;
    // How near the fridge (world units) the elephant must be to go in.
    float inIceboxDistance = 180;
    float zoonDistance = 10;
    bool isSmall = false;
    bool isInIcebox = false;

    void start() override { StartContract(); }

    void update(float) override {
        if (isSmall && isInIcebox && !isPassed) Correct();
    }

    // Near but still big: it will not fit, and nothing changes.
    void CheckInIcebox() {
        GameObject* box = icebox.get();
        GameObject* e = elephant.get();
        if (!box || !e) return;
        const float d = distance(box->rect().world_position(), e->rect().world_position());
        if (d > inIceboxDistance) {
            isInIcebox = false;
        } else if (isSmall) {
            isInIcebox = true;
            e->set_active(false);
        } else {
            Wobble(e);
        }
    }

    void OnDragEnd() { CheckInIcebox(); }

    void OnPinchEnd() {
        if (isSmall) return;
        if (GameObject* e = elephant.get())
            e->rect().set_local_scale({kSmallScale, kSmallScale, kSmallScale});
        isSmall = true;
        CheckInIcebox();
    }

    // Latches without asking: the per-frame check above asks first.
    void Correct() {
        isPassed = true;
        Succeed(correct.get(), kPassDelay);
    }
    // A wrong move is always answered, even after the pass.
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }

private:
    void Wobble(GameObject* e) {
        if (wobbling_) return;
        wobbling_ = true;
        engine()
            ->tweens()
            .shake_rotation(e, kWobbleSeconds, kWobbleDegrees)
            .on_complete([this] { wobbling_ = false; })
            .owner(this);
    }

    bool wobbling_ = false;
};

void register_Level18(TypeRegistry& r) {
    r.add<Level18>("Level18")
        .base<LevelScript>()
        .field("correct", &Level18::correct)
        .field("icebox", &Level18::icebox)
        .field("elephant", &Level18::elephant)
        .field("inIceboxDistance", &Level18::inIceboxDistance)
        .field("zoonDistance", &Level18::zoonDistance)
        .field("isSmall", &Level18::isSmall)
        .field("isInIcebox", &Level18::isInIcebox)
        .handler("CheckInIcebox", &Level18::CheckInIcebox)
        .handler("OnDragEnd", &Level18::OnDragEnd)
        .handler("OnPinchEnd", &Level18::OnPinchEnd)
        .handler("Correct", &Level18::Correct)
        .handler("Wrong", &Level18::Wrong);
}

}  // namespace wz::game
