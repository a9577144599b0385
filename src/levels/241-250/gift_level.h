// The shape challenge set 5 shares: success the moment the gift arrives, latched, with the tick
// in front and the pass 1.5 s later; the cross flashes in front; drags snap back home.
#pragma once

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/reflect/type_registry.h"

namespace wz::game {

template <class Level>
class GiftLevel : public ComponentOf<Level, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    // A dropped element that missed goes home this fast.
    static constexpr float kSnapSeconds = 0.1f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;

    void start() override { this->StartContract(); }

    void Correct() {
        if (this->isPassed) return;
        this->Succeed(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true);
    }
    void Wrong() {
        this->ShowWrong(wrong.get(), LevelScript::kWrongMarkSeconds, /*to_front=*/true);
    }
    void onNoUseClk() {
        if (!this->isPassed) Wrong();
    }

protected:
    // Squared distance of two elements' anchored positions.
    static float _calDis(Vec2 a, Vec2 b) { return (a - b).sqr_length(); }
    static Vec2 home_of(const Ref<GameObject>& g) {
        return g ? g->rect().anchored_position() : Vec2{};
    }
    void snap_back(GameObject* g, Vec2 home) {
        if (g) this->engine()->tweens().move_anchored(g, home, kSnapSeconds).owner(this);
    }
};

// Registers what every GiftLevel has; the level adds its own fields and handlers.
template <class Level>
TypeRegistry::Builder<Level> register_gift_level(TypeRegistry::Builder<Level> b) {
    using Base = GiftLevel<Level>;
    using Object = Ref<GameObject> Level::*;
    using Step = void (Level::*)();
    b.template base<LevelScript>()
        .field("correct", static_cast<Object>(&Base::correct))
        .field("wrong", static_cast<Object>(&Base::wrong))
        .handler("Correct", static_cast<Step>(&Base::Correct))
        .handler("onRightClk", static_cast<Step>(&Base::Correct))
        .handler("showCorrect", static_cast<Step>(&Base::Correct))
        .handler("Wrong", static_cast<Step>(&Base::Wrong))
        .handler("showWrong", static_cast<Step>(&Base::Wrong))
        .handler("onNoUseClk", static_cast<Step>(&Base::onNoUseClk));
    return b;
}

}  // namespace wz::game
