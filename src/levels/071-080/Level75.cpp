// Level 75: the phone's reader unlocks it only for a fingerprint held on it long enough.
#include "core/level_script.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "toolkit/hold_buttons.h"

namespace wz::game {

// Runs as one chain from update: the hold count completes, the phone pictures are swapped, the
// clock is filled in, and Correct follows on a timer. The phone pictures and the label are looked
// up when needed, and a missing one is skipped without stopping the chain.
class Level75 : public ComponentOf<Level75, LevelScript> {
public:
    static constexpr float kCorrectDelay = 1.2f;
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<OnButtonLongTap> fingerprint;
    Ref<GameObject> phone;
    Ref<GameObject> unlockedPhone;
    Ref<Text> timeText;
    int tapNum = kLongHoldFrames;

    void start() override { StartContract(); }

    void update(float) override {
        // Nothing below guards against a second pass, and each true answer would queue another
        // Correct, so the helper must say yes only once.
        if (!held_long_enough(*this, fingerprint, tapNum)) return;
        if (GameObject* g = phone.get()) g->set_active(false);
        if (GameObject* g = unlockedPhone.get()) g->set_active(true);
        ShowTime();
        After(kCorrectDelay, [this] { Correct(); });
    }

    // The latch is taken by the reader's count above.
    void Correct() {
        // Runs 1.2 seconds after the unlock, when the level may be gone or off screen. The retry
        // enters Correct from the top, so both checks are repeated before Succeed.
        if (Discarded() || HoldWhileOffScreen([this] { Correct(); })) return;
        Succeed(correct.get(), kPassDelay);
    }
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }

private:
    // The lock screen shows the device's own clock.
    void ShowTime() {
        Text* label = timeText.get();
        // Without a label the clock is not read and nothing is logged.
        if (!label) return;
        const std::string now = engine()->services().clock.short_time_string(
            engine()->services().device.locale);
        label->game_object()->set_active(true);
        label->set_text(now);
        Log::info(now);
    }
};

void register_Level75(TypeRegistry& r) {
    r.add<Level75>("Level75")
        .base<LevelScript>()
        .field("correct", &Level75::correct)
        .field("fingerprint", &Level75::fingerprint)
        .field("phone", &Level75::phone)
        .field("unlockedPhone", &Level75::unlockedPhone)
        .field("timeText", &Level75::timeText)
        .field("tapNum", &Level75::tapNum)
        .handler("Correct", &Level75::Correct)
        .handler("Wrong", &Level75::Wrong);
}

}  // namespace wz::game
