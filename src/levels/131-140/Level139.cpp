// Level 139: the man is a werewolf only under a full moon; hold the clock until the moon fills.
#include "core/level_script.h"
#include "platform/anim/animator.h"
#include "toolkit/hold_buttons.h"

namespace wz::game {

class Level139 : public ComponentOf<Level139, LevelScript> {
public:
    static constexpr int kFramesPerStep = 15;
    static constexpr int kSteps = 15;
    static constexpr float kStepSeconds = 2.f;
    static constexpr float kRevealDelay = 1.f;
    static constexpr float kShadowStep = 10.f;
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;
    Ref<GameObject> fakeMan;
    Ref<GameObject> wolfMan;
    Ref<GameObject> clock;      // carries the held-down button
    Ref<GameObject> moonblack;  // the shadow on the moon
    Ref<Animator> anim;
    int tapNum = kFramesPerStep;  // held frames left before the next step
    int circleNum = 0;            // steps done
    bool isMoved = false;         // a step is playing

    void start() override {
        anim = game_object()->get_component<Animator>();
        StartContract();
    }

    // Letting go pauses the count of held frames; holding again resumes it.
    void update(float) override {
        GameObject* c = clock.get();
        const OnButtonLongTap* hold = c ? c->get_component<OnButtonLongTap>() : nullptr;
        if (!hold || !hold->isPressed) return;
        --tapNum;
        if (tapNum > 0 || isMoved) return;
        isMoved = true;
        if (Animator* a = anim.get()) a->set_trigger("time");
        ++circleNum;
        if (circleNum == kSteps) {
            After(kRevealDelay, [this] { Reveal(); });
            return;
        }
        After(kStepSeconds, [this] {
            isMoved = false;
            tapNum = kFramesPerStep;
        });
    }

    // Called by the step's animation as the hands go round.
    void MoonIntoCircle() {
        GameObject* m = moonblack.get();
        if (!m) return;
        Vec2 p = m->rect().anchored_position();
        p.x += kShadowStep;
        m->rect().set_anchored_position(p);
    }

    void OnWolfManClick() { CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer); }

private:
    void Reveal() {
        if (Animator* a = anim.get()) a->set_enabled(false);
        if (GameObject* f = fakeMan.get()) f->set_active(false);
        if (GameObject* w = wolfMan.get()) w->set_active(true);
    }
};

void register_Level139(TypeRegistry& r) {
    r.add<Level139>("Level139")
        .base<LevelScript>()
        .field("correct", &Level139::correct)
        .field("fakeMan", &Level139::fakeMan)
        .field("wolfMan", &Level139::wolfMan)
        .field("clock", &Level139::clock)
        .field("moonblack", &Level139::moonblack)
        .field("tapNum", &Level139::tapNum)
        .field("circleNum", &Level139::circleNum)
        .field("isMoved", &Level139::isMoved)
        .handler("MoonIntoCircle", &Level139::MoonIntoCircle)
        .handler("OnWolfManClick", &Level139::OnWolfManClick);
}

}  // namespace wz::game
