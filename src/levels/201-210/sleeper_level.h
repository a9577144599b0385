// The shape the first challenge set shares: a sleeper to wake (sleep marks go, an awake face
// shows), a success that comes a moment after the deed, and the developer's Q key.
#pragma once

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/graphic.h"

namespace wz::game {

// showCorrect latches at once and shows the tick `delay` seconds later, so a second answer in
// that window (a second drop, tap or key) changes nothing. The tick comes in front of the
// scene and the pass follows 1.5 s after it, on timers that die with the level. Wrong flashes
// the cross in front for 0.4 s; taps on decoys ask for it only while the level is unsolved.
template <class Level>
class SleeperLevel : public ComponentOf<Level, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    // A dropped thing that may not stay slides home this fast.
    static constexpr float kSnapBackSeconds = 0.1f;
    // Closer than 100 units: the squared anchored distance the levels test against.
    static constexpr float kNearSq = 10000;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> halfHead, wakeHead;
    Ref<GameObject> zz, z1, z2, z3;
    Ref<GameObject> vib;
    // Seconds per half pulse of the ringing marks; read at the start of each half.
    float _spd = 0.5f;

    void start() override { this->StartContract(); }

    void showCorrect(float delay) {
        if (this->isPassed) return;
        this->isPassed = true;
        this->After(delay, [this] { Correct(); });
    }
    void Correct() { this->Succeed(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true); }
    void Wrong() {
        this->ShowWrong(wrong.get(), LevelScript::kWrongMarkSeconds, /*to_front=*/true);
    }
    void showWrong() { Wrong(); }
    void onNoUseClk() {
        if (!this->isPassed) Wrong();
    }
    // Controls the layout wires to nothing in this set still need a handler to name.
    void onStartBtnClk() {}

protected:
    // The developer's shortcut: Q going down solves an unsolved level on the spot.
    void QuickPassKey() {
        if (this->isPassed || !this->engine()->input().key_down("Q")) return;
        this->isPassed = true;
        Correct();
    }

    // The alarm's marks fade in and out for as long as the level lives.
    void StartPulse() { Pulse(1.f); }

    static void Show(const Ref<GameObject>& o, bool on) {
        if (GameObject* g = o.get()) g->set_active(on);
    }
    static Vec2 AnchoredOf(const Ref<GameObject>& o) {
        const GameObject* g = o.get();
        return g ? g->rect().anchored_position() : Vec2{};
    }
    // The squared distance of two elements' anchored positions.
    static float _calDis(const Ref<GameObject>& a, const Ref<GameObject>& b) {
        return (AnchoredOf(a) - AnchoredOf(b)).sqr_length();
    }
    void SnapBack(const Ref<GameObject>& o, Vec2 home) {
        if (GameObject* g = o.get())
            this->engine()->tweens().move_anchored(g, home, kSnapBackSeconds).owner(this);
    }
    // Every sleep mark off and the awake face on.
    void WakeUp() {
        for (const Ref<GameObject>* mark : {&zz, &z1, &z2, &z3}) Show(*mark, false);
        Show(halfHead, false);
        Show(wakeHead, true);
    }

private:
    void Pulse(float alpha) {
        GameObject* v = vib.get();
        Graphic* look = v ? v->get_component<Graphic>() : nullptr;
        if (!look) return;
        this->engine()
            ->tweens()
            .fade(look, alpha, _spd)
            .on_complete([this, alpha] { Pulse(1.f - alpha); })
            .owner(this);
    }
};

// The family's pictures a level's layout has: each level binds only those it shows or hides.
enum SleeperParts : unsigned {
    kHalfHead = 1u << 0,
    kWakeHead = 1u << 1,
    kZz = 1u << 2,
    kZ1 = 1u << 3,
    kZ2 = 1u << 4,
    kZ3 = 1u << 5,
    kVib = 1u << 6,
};

// Registers what every SleeperLevel has and the family pictures in `parts`; the level adds its
// own fields and handlers:
//   register_sleeper_level(r.add<Level206>("Level206"), kZz | kZ2 | kHalfHead | kWakeHead)
template <class Level>
TypeRegistry::Builder<Level> register_sleeper_level(TypeRegistry::Builder<Level> b,
                                                    unsigned parts) {
    using Base = SleeperLevel<Level>;
    using Object = Ref<GameObject> Level::*;
    using Step = void (Level::*)();
    b.template base<LevelScript>()
        .field("correct", static_cast<Object>(&Base::correct))
        .field("wrong", static_cast<Object>(&Base::wrong));
    const struct {
        unsigned part;
        const char* name;
        Object field;
    } pictures[] = {{kHalfHead, "halfHead", &Base::halfHead},
                    {kWakeHead, "wakeHead", &Base::wakeHead},
                    {kZz, "zz", &Base::zz},
                    {kZ1, "z1", &Base::z1},
                    {kZ2, "z2", &Base::z2},
                    {kZ3, "z3", &Base::z3},
                    {kVib, "vib", &Base::vib}};
    for (const auto& p : pictures)
        if (parts & p.part) b.field(p.name, p.field);
    if (parts & kVib) b.field("_spd", static_cast<float Level::*>(&Base::_spd));
    b.handler("showCorrect", static_cast<void (Level::*)(float)>(&Base::showCorrect))
        .handler("Correct", static_cast<Step>(&Base::Correct))
        .handler("Wrong", static_cast<Step>(&Base::Wrong))
        .handler("showWrong", static_cast<Step>(&Base::showWrong))
        .handler("onNoUseClk", static_cast<Step>(&Base::onNoUseClk))
        .handler("onStartBtnClk", static_cast<Step>(&Base::onStartBtnClk));
    return b;
}

}  // namespace wz::game
