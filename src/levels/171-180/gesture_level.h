// What levels 171-180 share: the right and wrong answers, the decoys, and the pass 1.5 s after
// the right answer.
#pragma once

#include "core/level_script.h"
#include "platform/gestures/quick_drag.h"
#include "platform/scene/game_object.h"

namespace wz::game {

// The level's own Correct, when it has one, is what the shared handlers reach.
template <class Level>
class GestureLevel : public ComponentOf<Level, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    bool isClick = false;
    bool isMoved = false;

    void Correct() {
        this->CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true);
    }
    // Says no even after the pass: only the decoys keep quiet then.
    void Wrong() {
        this->ShowWrong(wrong.get(), LevelScript::kWrongMarkSeconds, /*to_front=*/true);
    }

    void onNoUseClk() {
        if (!this->isPassed) self().Wrong();
    }
    void onRightClk() { self().Correct(); }
    void onBtnClk() {
        if (!this->isPassed) self().Correct();
    }
    void showCorrect() { self().Correct(); }
    void showWrong() { self().Wrong(); }

protected:
    void start() override { this->StartContract(); }

    Level& self() { return static_cast<Level&>(*this); }

    // The drag delta of the drag that `dragged` carries, screen pixels, y up; none without one.
    static Vec2 drag_delta(GameObject* dragged) {
        const QuickDrag* drag = dragged ? dragged->template get_component<QuickDrag>() : nullptr;
        return drag ? drag->gesture().delta : Vec2{};
    }
};

// Registers the shared fields and handlers on the level's type.
template <class Level, class Builder>
Builder& register_gesture_level(Builder& type) {
    using Handler = void (Level::*)();
    return type.field("correct", static_cast<Ref<GameObject> Level::*>(&Level::correct))
        .field("wrong", static_cast<Ref<GameObject> Level::*>(&Level::wrong))
        .field("isClick", static_cast<bool Level::*>(&Level::isClick))
        .field("isMoved", static_cast<bool Level::*>(&Level::isMoved))
        .handler("Correct", static_cast<Handler>(&Level::Correct))
        .handler("Wrong", static_cast<Handler>(&Level::Wrong))
        .handler("onNoUseClk", static_cast<Handler>(&Level::onNoUseClk))
        .handler("onRightClk", static_cast<Handler>(&Level::onRightClk))
        .handler("onBtnClk", static_cast<Handler>(&Level::onBtnClk))
        .handler("showCorrect", static_cast<Handler>(&Level::showCorrect))
        .handler("showWrong", static_cast<Handler>(&Level::showWrong));
}

}  // namespace wz::game
