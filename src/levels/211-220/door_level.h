// The shape challenge set 2 shares: a latched, delayed success, the cross, and drags that snap
// back to where they started.
#pragma once

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/reflect/type_registry.h"

namespace wz::game {

// Each level says only how it is answered. showCorrect latches and brings the tick after its
// delay, on a timer that dies with the level; the tick is put in front of the scene and the
// pass follows it by kPassDelay. Wrong flashes the cross in front for 0.4 s; a decoy asks for
// it only while the level is unsolved.
template <class Level>
class DoorLevel : public ComponentOf<Level, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    // A dropped element that missed goes home this fast.
    static constexpr float kSnapSeconds = 0.1f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;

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
    void onNoUseClk() {
        if (!this->isPassed) Wrong();
    }

protected:
    // Squared distance of two elements' anchored positions.
    static float _calDis(const GameObject* a, const GameObject* b) {
        if (!a || !b) return kFar;
        return (a->rect().anchored_position() - b->rect().anchored_position()).sqr_length();
    }
    static Vec2 home_of(const Ref<GameObject>& g) {
        return g ? g->rect().anchored_position() : Vec2{};
    }
    void snap_back(GameObject* g, Vec2 home) {
        if (g) this->engine()->tweens().move_anchored(g, home, kSnapSeconds).owner(this);
    }

private:
    static constexpr float kFar = 1e12f;
};

// Registers what every DoorLevel has; the level adds its own fields and handlers.
template <class Level>
TypeRegistry::Builder<Level> register_door_level(TypeRegistry::Builder<Level> b) {
    using Base = DoorLevel<Level>;
    using Object = Ref<GameObject> Level::*;
    using Step = void (Level::*)();
    using Delayed = void (Level::*)(float);
    b.template base<LevelScript>()
        .field("correct", static_cast<Object>(&Base::correct))
        .field("wrong", static_cast<Object>(&Base::wrong))
        .handler("showCorrect", static_cast<Delayed>(&Base::showCorrect))
        .handler("Correct", static_cast<Step>(&Base::Correct))
        .handler("Wrong", static_cast<Step>(&Base::Wrong))
        .handler("showWrong", static_cast<Step>(&Base::Wrong))
        .handler("onNoUseClk", static_cast<Step>(&Base::onNoUseClk));
    return b;
}

}  // namespace wz::game
