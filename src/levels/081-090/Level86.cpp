// Level 86: the rabbit has five seconds to reach its hole, but a cage sits over the hole: move
// the cage first, then the rabbit.
#include <cstdio>
#include <string>
#include <vector>

#include "core/game_hooks.h"
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/gestures/quick_drag.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace wz::game {

// Runs a timed drag puzzle. Dragging stays disabled until the start button launches a looping
// tween that both animates the number and takes timer down, while update prints the value and asks
// for a restart once it reaches zero. The cage check must set isCageMove before the rabbit check
// accepts anything, and Correct clears isStart so that the countdown cannot restart a level
// already solved.
class Level86 : public ComponentOf<Level86, LevelScript> {
public:
    static constexpr float kPassDelay = 1.8f;
    // The countdown beats once a second: the number shrinks away, then grows back smaller by one.
    static constexpr float kHalfBeatSeconds = 0.5f;
    // Has to agree with the starting value of timer: each beat takes one off, so five beats bring
    // 5 down to 0. With fewer, timer would stay above zero and the timeout in update would not
    // come.
    static constexpr int kBeats = 5;
    // How far the cage must leave the hole before the hole counts as open.
    static constexpr float kCageMoved = 20.f;

    Ref<GameObject> correct;
    Ref<GameObject> rabbit;
    Ref<GameObject> hole;
    Ref<GameObject> holeCage;
    Ref<Text> timerText;
    Ref<GameObject> startButton;
    float timer = 5;
    float distance = 100;
    bool isStart = false;
    bool isCageMove = false;

    // Nothing can be dragged until the countdown runs.
    void awake() override {
        drags_.clear();
        for (QuickDrag* d : game_object()->get_components_in_children<QuickDrag>(true)) {
            d->set_enabled(false);
            // Kept so that OnStartButtonClick can enable the same components that were disabled
            // here.
            drags_.push_back(Ref<QuickDrag>(d));
        }
    }

    void start() override {
        if (GameObject* s = startButton.get())
            if (Button* b = s->get_component<Button>()) {
                b->on_click.remove_all_listeners();
                b->on_click.add_listener([this] { OnStartButtonClick(); }, this);
            }
        StartContract();
    }

    void OnStartButtonClick() {
        isStart = true;
        Text* label = timerText.get();
        if (label) label->game_object()->set_active(true);
        if (GameObject* s = startButton.get()) s->set_active(false);
        // The label carries the countdown as well as showing it: without one no sequence is built,
        // so timer does not move and time cannot run out.
        if (label) {
            GameObject* t = label->game_object();
            TweenManager& tweens = engine()->tweens();
            // The subtraction sits between the two scalings, so the number changes while it is
            // shrunk to nothing. The fifth one falls at 4.5 seconds, half a second before the last
            // beat ends.
            tweens.sequence()
                .append(tweens.scale(t, 0.f, kHalfBeatSeconds))
                .append_callback([this] { timer -= 1; })
                .append(tweens.scale(t, 1.f, kHalfBeatSeconds))
                .loops(kBeats)
                .ease(Ease::Linear)
                .owner(this);
        }
        for (const Ref<QuickDrag>& d : drags_)
            if (QuickDrag* q = d.get()) q->set_enabled(true);
    }

    void update(float) override {
        // timer stays at zero after the last beat, so clearing isStart is what keeps later frames
        // from asking for another restart.
        if (timer <= 0 && isStart) {
            // Time is up: a fresh copy of the level, start button and all, takes this one's place.
            isStart = false;
            if (auto& restart = game_hooks().restart_classic_level) restart();
            return;
        }
        if (Text* label = timerText.get()) {
            char digits[16];
            // With %g a whole number prints as "5" rather than "5.000000".
            std::snprintf(digits, sizeof digits, "%g", timer);
            label->set_text(digits);
        }
    }

    // The flag is only ever raised here: once the cage has been 20 or more away, putting it back
    // does not close the hole again.
    void CheckIfCageIsMove() {
        GameObject* c = holeCage.get();
        GameObject* h = hole.get();
        if (c && h && wz::distance(c->rect().world_position(), h->rect().world_position()) >= kCageMoved)
            isCageMove = true;
    }

    void CheckIfRabbitIsClose() {
        if (!isCageMove || isPassed) return;
        GameObject* r = rabbit.get();
        GameObject* h = hole.get();
        if (r && h && wz::distance(r->rect().world_position(), h->rect().world_position()) <= distance)
            Correct();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        isStart = false;
        // The rabbit may be up to distance away when it is accepted, so it is snapped onto the
        // hole.
        if (GameObject* r = rabbit.get())
            if (GameObject* h = hole.get()) r->rect().set_world_position(h->rect().world_position());
        Succeed(correct.get(), kPassDelay);
    }

private:
    std::vector<Ref<QuickDrag>> drags_;
};

void register_Level86(TypeRegistry& r) {
    r.add<Level86>("Level86")
        .base<LevelScript>()
        .field("correct", &Level86::correct)
        .field("rabbit", &Level86::rabbit)
        .field("hole", &Level86::hole)
        .field("holeCage", &Level86::holeCage)
        .field("timerText", &Level86::timerText)
        .field("startButton", &Level86::startButton)
        .field("timer", &Level86::timer)
        .field("distance", &Level86::distance)
        .field("isStart", &Level86::isStart)
        .field("isCageMove", &Level86::isCageMove)
        .handler("OnStartButtonClick", &Level86::OnStartButtonClick)
        .handler("CheckIfCageIsMove", &Level86::CheckIfCageIsMove)
        .handler("CheckIfRabbitIsClose", &Level86::CheckIfRabbitIsClose)
        .handler("Correct", &Level86::Correct);
}

}  // namespace wz::game
