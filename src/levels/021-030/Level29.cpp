// Level 29: a deep sleeper; keep a finger on him and he goes red, then wakes up.
#include <string>

#include "core/level_script.h"
#include "platform/base/log.h"
#include "toolkit/hold_buttons.h"

namespace wz::game {

class Level29 : public ComponentOf<Level29, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;
    // Held frames until he wakes, counted across releases, and how few are left when his face
    // goes red.
    static constexpr int kHeldFrames = 130;
    static constexpr int kRedFromLeft = 60;

    Ref<GameObject> correct;
    Ref<GameObject> sleep;
    Ref<GameObject> sleep_Red;
    Ref<GameObject> awake;
    Ref<GameObject> zzz;
    Ref<OnButtonLongTap> fingerprint;
    int tapNum = kHeldFrames;

    void start() override { StartContract(); }

    void update(float) override {
        const OnButtonLongTap* finger = fingerprint.get();
        if (!finger || !finger->isPressed) return;
        --tapNum;
        Log::info(std::to_string(tapNum));
        if (tapNum > 0 && tapNum <= kRedFromLeft) {
            set_shown(sleep, false);
            set_shown(sleep_Red, true);
        }
        if (tapNum > 0 || isPassed) return;
        isPassed = true;
        set_shown(zzz, false);
        finger->game_object()->set_active(false);
        set_shown(sleep_Red, false);
        set_shown(awake, true);
        Correct();
    }

    // The latch is taken by the count above.
    void Correct() { Succeed(correct.get(), kPassDelay); }

private:
    static void set_shown(const Ref<GameObject>& ref, bool shown) {
        if (GameObject* g = ref.get()) g->set_active(shown);
    }
};

void register_Level29(TypeRegistry& r) {
    r.add<Level29>("Level29")
        .base<LevelScript>()
        .field("correct", &Level29::correct)
        .field("sleep", &Level29::sleep)
        .field("sleep_Red", &Level29::sleep_Red)
        .field("awake", &Level29::awake)
        .field("zzz", &Level29::zzz)
        .field("fingerprint", &Level29::fingerprint)
        .field("tapNum", &Level29::tapNum)
        .handler("Correct", &Level29::Correct);
}

}  // namespace wz::game
