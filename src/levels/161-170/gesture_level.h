// What Levels 161-170 share: the right and wrong marks, taps on decoys and on the right answer,
// and a pass a second after the right move.
#pragma once

#include "core/level_script.h"

namespace wz::game {

// `Level::kLatched` says whether a second right move is ignored once the level is won; the
// levels that latch elsewhere (or want every success step to run) leave it off.
template <class Level>
class GestureLevel : public ComponentOf<Level, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    bool isClick = false;
    bool isMoved = false;

    void start() override { this->StartContract(); }

    // The wrong mark shows even after the pass: a decoy tapped then still says no.
    void Wrong() { this->ShowWrong(wrong.get(), LevelScript::kWrongMarkSeconds, /*to_front=*/true); }

    void Correct() {
        if (Level::kLatched && this->isPassed) return;
        this->isPassed = true;
        this->Succeed(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true);
    }

    void onNoUseClk() {
        if (!this->isPassed) Wrong();
    }
    void onRightClk() { Correct(); }
    void showCorrect() { Correct(); }
    void showWrong() { Wrong(); }
};

// Registers the skeleton's fields and handlers on the level's type.
template <class Level, class Builder>
Builder& register_gesture_level(Builder& type) {
    using Handler = void (Level::*)();
    using ObjectField = Ref<GameObject> Level::*;
    using FlagField = bool Level::*;
    return type.field("correct", static_cast<ObjectField>(&Level::correct))
        .field("wrong", static_cast<ObjectField>(&Level::wrong))
        .field("isClick", static_cast<FlagField>(&Level::isClick))
        .field("isMoved", static_cast<FlagField>(&Level::isMoved))
        .handler("Correct", static_cast<Handler>(&Level::Correct))
        .handler("Wrong", static_cast<Handler>(&Level::Wrong))
        .handler("onNoUseClk", static_cast<Handler>(&Level::onNoUseClk))
        .handler("onRightClk", static_cast<Handler>(&Level::onRightClk))
        .handler("showCorrect", static_cast<Handler>(&Level::showCorrect))
        .handler("showWrong", static_cast<Handler>(&Level::showWrong));
}

}  // namespace wz::game
