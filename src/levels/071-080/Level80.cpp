// Level 80: a crocodile bites whatever comes near its open mouth; pinch the jaws shut first.
#include "core/level_script.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "ui/ui_manager.h"

namespace wz::game {

// The pinch only records that the jaws are shut and swaps the picture; FingerClick later reads
// isClose and either passes the level or plays a bite. No method here clears isClose, so one pinch
// is enough for good.
class Level80 : public ComponentOf<Level80, LevelScript> {
public:
    static constexpr float kBiteSeconds = 0.5f;
    static constexpr float kPatSeconds = 1.f;
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> crocodile_1;  // mouth open
    Ref<GameObject> crocodile_2;  // biting
    Ref<GameObject> crocodile_3;  // mouth shut
    Ref<Animator> fingerAnim;
    bool isClose = false;

    void start() override { StartContract(); }

    void OnPinchEnd() {
        Log::info("鳄鱼嘴巴关闭");
        isClose = true;
        show(crocodile_1, false);
        show(crocodile_3, true);
    }

    void FingerClick() {
        if (isClose) {
            Correct();
            return;
        }
        // The crocodile's poses are separate objects, so one is hidden as the next is shown. The
        // biting one stays for 0.5 seconds, then the open mouth comes back for another try.
        show(crocodile_1, false);
        show(crocodile_2, true);
        Wrong();
        After(kBiteSeconds, [this] {
            show(crocodile_2, false);
            show(crocodile_1, true);
        });
    }

    void Correct() {
        // Further taps on the shut mouth come here too; without this check each would queue
        // another Praise.
        if (isPassed) return;
        isPassed = true;
        if (Animator* a = fingerAnim.get()) a->set_enabled(true);
        After(kPatSeconds, [this] { Praise(); });
    }
    // Every bite is felt, before the pass and after.
    void Wrong() { ShowWrong(wrong.get()); }

private:
    // Called 1 second after the finger's animator is enabled, which leaves the pat time to play.
    // It hands itself over as the retry, so both checks run again before Succeed.
    void Praise() {
        if (Discarded() || HoldWhileOffScreen([this] { Praise(); })) return;
        Succeed(correct.get(), kPassDelay);
    }

    static void show(const Ref<GameObject>& ref, bool on) {
        if (GameObject* g = ref.get()) g->set_active(on);
    }
};

void register_Level80(TypeRegistry& r) {
    r.add<Level80>("Level80")
        .base<LevelScript>()
        .field("correct", &Level80::correct)
        .field("wrong", &Level80::wrong)
        .field("crocodile_1", &Level80::crocodile_1)
        .field("crocodile_2", &Level80::crocodile_2)
        .field("crocodile_3", &Level80::crocodile_3)
        .field("fingerAnim", &Level80::fingerAnim)
        .field("isClose", &Level80::isClose)
        .handler("OnPinchEnd", &Level80::OnPinchEnd)
        .handler("FingerClick", &Level80::FingerClick)
        .handler("Correct", &Level80::Correct)
        .handler("Wrong", &Level80::Wrong);
}

}  // namespace wz::game
