// Level 141: the present opens itself when its countdown runs out; the scissors only earn a
// cross.
#include <cstdio>

#include "core/level_script.h"
#include "platform/ui/text.h"

namespace wz::game {

class Level141 : public ComponentOf<Level141, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;
    static constexpr int kCountdownSeconds = 30;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> scissors;
    Ref<Text> timeTxt;
    float _timer = 0;  // seconds since the last tick
    int _dur = kCountdownSeconds;
    int _counter = kCountdownSeconds;  // seconds left, shown at the next tick

    void start() override { StartContract(); }

    // Back from the skins or the key store, the countdown starts over: the wait is the answer,
    // and it has to be waited through on screen.
    void on_enable() override {
        LevelScript::on_enable();
        _timer = 0;
        _counter = kCountdownSeconds;
    }

    // Once a second the tag shows what is left, 00:30 down to 00:00; the present opens on the
    // tick that shows 00:00.
    void update(float dt) override {
        if (isPassed) return;
        _timer += dt;
        if (_timer < 1) return;
        _timer = 0;
        if (Text* label = timeTxt.get()) {
            char shown[16];
            std::snprintf(shown, sizeof shown, "%02d:%02d", _counter / 60, _counter % 60);
            label->set_text(shown);
        }
        --_counter;
        if (_counter < 0) Correct();
    }

    // Cutting the ribbon is no way to open it; the countdown goes on regardless.
    void OnDragEnd() {
        if (isPassed) return;
        ShowWrong(wrong.get(), kWrongMarkSeconds, /*to_front=*/true);
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer); }
};

void register_Level141(TypeRegistry& r) {
    r.add<Level141>("Level141")
        .base<LevelScript>()
        .field("correct", &Level141::correct)
        .field("wrong", &Level141::wrong)
        .field("scissors", &Level141::scissors)
        .field("timeTxt", &Level141::timeTxt)
        .field("_timer", &Level141::_timer)
        .field("_dur", &Level141::_dur)
        .field("_counter", &Level141::_counter)
        .handler("OnDragEnd", &Level141::OnDragEnd)
        .handler("Correct", &Level141::Correct);
}

}  // namespace wz::game
