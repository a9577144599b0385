// The shape the first challenge set shares: a sleeper to wake (sleep marks go, an awake face
// shows), the ringing alarm, and the developer's Q key.
#pragma once

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/graphic.h"
#include "toolkit/marked_level.h"

namespace wz::game {

// The answer, the marks and the drags that go home are the DelayedTickLevel's; the tick follows
// the answer by the level's delay and the pass follows the tick by 1.5 s.
template <class Level>
class SleeperLevel : public DelayedTickLevel<Level> {
public:
    static constexpr float kPassDelay = 1.5f;
    // Closer than 100 units: the squared anchored distance the levels test against.
    static constexpr float kNearSq = 10000;

    Ref<GameObject> halfHead, wakeHead;
    Ref<GameObject> zz, z1, z2, z3;
    Ref<GameObject> vib;
    // Seconds per half pulse of the ringing marks; read at the start of each half.
    float _spd = 0.5f;

    // Controls the layout wires to nothing in this set still need a handler to name.
    void onStartBtnClk() {}

protected:
    // The developer's shortcut: Q going down solves an unsolved level on the spot.
    void QuickPassKey() {
        if (this->isPassed || !this->engine()->input().key_down("Q")) return;
        this->isPassed = true;
        this->Correct();
    }

    // The alarm's marks fade in and out for as long as the level lives.
    void StartPulse() { Pulse(1.f); }

    // Every sleep mark off and the awake face on.
    void WakeUp() {
        for (const Ref<GameObject>* mark : {&zz, &z1, &z2, &z3}) this->Show(*mark, false);
        this->Show(halfHead, false);
        this->Show(wakeHead, true);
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
    register_delayed_tick_level(b);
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
    b.handler("onStartBtnClk", static_cast<void (Level::*)()>(&Base::onStartBtnClk));
    return b;
}

}  // namespace wz::game
