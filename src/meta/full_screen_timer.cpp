// FullScreenTimer: one looping scale step per number; every showing counts from 3 again.
#include "meta/full_screen_timer.h"

#include <string>

#include "platform/engine.h"
#include "platform/ui/text.h"

namespace wz::game {
namespace {

// Counts a label down from 3 whenever the object is enabled: three half-second loops of a scale
// tween each take one off `timer` as they end, and update() writes the number to the label every
// frame. Disabling the object kills the sequence.
constexpr float kStepSeconds = 0.5f;
constexpr int kSteps = 3;

}  // namespace

void FullScreenTimer::on_enable() {
    timer = kFullScreenTimerStart;
    Text* label = timerText.get();
    if (!label) return;
    TweenManager& tweens = engine()->tweens();
    // A sequence left over from an earlier showing would lower `timer` as well, and the count
    // would run too fast.
    tweens.kill(timeSequence);
    timeSequence = tweens.sequence()
                       .append(tweens.scale(label->game_object(), 1.f, kStepSeconds))
                       .loops(kSteps)
                       .ease(Ease::Linear)
                       .on_step_complete([this] { timer -= 1; })
                       .owner(this);
}

void FullScreenTimer::on_disable() {
    if (Engine* e = engine()) e->tweens().kill(timeSequence);
}

void FullScreenTimer::update(float) {
    if (Text* label = timerText.get()) label->text = std::to_string(int(timer));
}

void register_full_screen_timer_type(TypeRegistry& r) {
    r.add<FullScreenTimer>("FullScreenTimer")
        .field("timerText", &FullScreenTimer::timerText)
        .field("timer", &FullScreenTimer::timer);
}

}  // namespace wz::game
