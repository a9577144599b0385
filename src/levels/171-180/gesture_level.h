// What levels 171-180 share: the marks and decoys of every MarkedLevel, the buttons that answer,
// and the pass 1.5 s after the right answer.
#pragma once

#include "core/level_script.h"
#include "platform/gestures/quick_drag.h"
#include "platform/scene/game_object.h"
#include "toolkit/marked_level.h"

namespace wz::game {

// The level's own Correct and Wrong, when it has them, are what the shared handlers reach.
template <class Level>
class GestureLevel : public MarkedLevel<Level> {
public:
    static constexpr float kPassDelay = 1.5f;

    bool isClick = false;
    bool isMoved = false;

    void Correct() {
        this->CanonicalCorrect(this->correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true);
    }

    void onNoUseClk() {
        if (!this->isPassed) self().Wrong();
    }
    void onRightClk() { self().Correct(); }
    void onBtnClk() {
        if (!this->isPassed) self().Correct();
    }
    void showCorrect() { self().Correct(); }

protected:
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
    register_marked_level<Level>(type)
        .field("isClick", static_cast<bool Level::*>(&Level::isClick))
        .field("isMoved", static_cast<bool Level::*>(&Level::isMoved))
        .handler("onRightClk", static_cast<Handler>(&Level::onRightClk))
        .handler("onBtnClk", static_cast<Handler>(&Level::onBtnClk))
        .handler("showCorrect", static_cast<Handler>(&Level::showCorrect));
    return type;
}

}  // namespace wz::game
