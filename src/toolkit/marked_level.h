// The shape most level batches stand on: the tick and the cross, the decoys, and the answer that
// latches once and shows the tick a moment later. A batch keeps only its pass delay and helpers.
#pragma once

#include <functional>
#include <utility>

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz::game {

// The tick `correct` and the cross `wrong`. Wrong flashes the cross in front of the scene for
// 0.4 s every time it is asked, passed or not: a wrong move made after the win still says no. A
// tap on a decoy asks for it only while the level is unsolved. How the tick comes is the
// batch's own: most show it in front with the pass after their kPassDelay, on a timer that dies
// with the level. The drag helpers below are every batch's, so no batch keeps its own copy.
template <class Level>
class MarkedLevel : public ComponentOf<Level, LevelScript> {
public:
    Ref<GameObject> correct;
    Ref<GameObject> wrong;

    void start() override { this->StartContract(); }

    void Wrong() {
        this->ShowWrong(wrong.get(), LevelScript::kWrongMarkSeconds, /*to_front=*/true);
    }
    void onNoUseClk() {
        if (!this->isPassed) Wrong();
    }

    // A dropped thing that may not stay slides home this fast.
    static constexpr float kSnapBackSeconds = 0.1f;

protected:
    // A thing's anchored position; none without the thing.
    static Vec2 AnchoredOf(const Ref<GameObject>& thing) {
        const GameObject* g = thing.get();
        return g ? g->rect().anchored_position() : Vec2{};
    }
    // The squared distance of two things' anchored positions, what the levels' reaches test.
    static float SquaredDistance(const Ref<GameObject>& a, const Ref<GameObject>& b) {
        return (AnchoredOf(a) - AnchoredOf(b)).sqr_length();
    }
    // The same from a fixed point of the layout.
    static float SquaredDistance(const Ref<GameObject>& thing, Vec2 at) {
        return (AnchoredOf(thing) - at).sqr_length();
    }
    // Slides `thing` back to `home`, after `delay` seconds; `back` runs once it is there. The
    // slide dies with the level.
    void SnapBack(const Ref<GameObject>& thing, Vec2 home, std::function<void()> back = {},
                  float delay = 0.f) {
        GameObject* g = thing.get();
        if (!g) return;
        Tween t = this->engine()->tweens().move_anchored(g, home, kSnapBackSeconds);
        t.owner(this);
        if (delay > 0) t.delay(delay);
        if (back) t.on_complete(std::move(back));
    }
};

// showCorrect(delay) takes the latch at once and shows the tick `delay` seconds later, on a
// timer that dies with the level, so a second answer in that window (a second drop, tap or key)
// changes nothing. Correct does not test the latch: it is the step the delay ends in, in front
// of the scene, with the pass the level's kPassDelay after it.
template <class Level>
class DelayedTickLevel : public MarkedLevel<Level> {
public:
    void showCorrect(float delay) {
        if (this->isPassed) return;
        this->isPassed = true;
        this->After(delay, [this] { Correct(); });
    }
    void Correct() {
        this->Succeed(this->correct.get(), Level::kPassDelay, PassBy::Timer, /*to_front=*/true);
    }

protected:
    static void Show(const Ref<GameObject>& thing, bool on) {
        if (GameObject* g = thing.get()) g->set_active(on);
    }
};

// Registers what every MarkedLevel has, with `Scope`'s steps (the batch's base, or the level
// itself where a level's own Correct and Wrong are to be reached): the marks, Correct, Wrong
// (also as showWrong) and the decoy tap. The batch adds the rest.
template <class Scope, class Level>
TypeRegistry::Builder<Level> register_marked_level(TypeRegistry::Builder<Level> b) {
    using Object = Ref<GameObject> Level::*;
    using Step = void (Level::*)();
    b.template base<LevelScript>()
        .field("correct", static_cast<Object>(&Scope::correct))
        .field("wrong", static_cast<Object>(&Scope::wrong))
        .handler("Correct", static_cast<Step>(&Scope::Correct))
        .handler("Wrong", static_cast<Step>(&Scope::Wrong))
        .handler("showWrong", static_cast<Step>(&Scope::Wrong))
        .handler("onNoUseClk", static_cast<Step>(&Scope::onNoUseClk));
    return b;
}

// The same for a DelayedTickLevel, with its delayed showCorrect.
template <class Level>
TypeRegistry::Builder<Level> register_delayed_tick_level(TypeRegistry::Builder<Level> b) {
    using Base = DelayedTickLevel<Level>;
    register_marked_level<Base>(b).handler(
        "showCorrect", static_cast<void (Level::*)(float)>(&Base::showCorrect));
    return b;
}

}  // namespace wz::game
