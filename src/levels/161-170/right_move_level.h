// What Levels 161-170 share: the marks and decoys of every MarkedLevel, a tap on the right
// answer, and a pass a second after the right move.
#pragma once

#include "core/level_script.h"
#include "toolkit/marked_level.h"

namespace wz::game {

// `Level::kLatched` says whether a second right move is ignored once the level is won; the
// levels that latch elsewhere (or want every success step to run) leave it off.
template <class Level>
class RightMoveLevel : public MarkedLevel<Level> {
public:
    static constexpr float kPassDelay = 1.f;

    bool isClick = false;
    bool isMoved = false;

    void Correct() {
        if (Level::kLatched && this->isPassed) return;
        this->isPassed = true;
        this->Succeed(this->correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true);
    }

    void onRightClk() { Correct(); }
    void showCorrect() { Correct(); }
};

// Registers the skeleton's fields and handlers on the level's type.
template <class Level, class Builder>
Builder& register_right_move_level(Builder& type) {
    using Handler = void (Level::*)();
    using FlagField = bool Level::*;
    register_marked_level<Level>(type)
        .field("isClick", static_cast<FlagField>(&Level::isClick))
        .field("isMoved", static_cast<FlagField>(&Level::isMoved))
        .handler("onRightClk", static_cast<Handler>(&Level::onRightClk))
        .handler("showCorrect", static_cast<Handler>(&Level::showCorrect));
    return type;
}

}  // namespace wz::game
