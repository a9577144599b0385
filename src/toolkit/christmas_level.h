// The shape the Christmas levels share: right and wrong marks, decoys, a timed pass.
#pragma once

#include "core/level_script.h"
#include "platform/reflect/type_registry.h"

namespace wz::game {

// Each level says only how it is answered. Correct latches, shows the tick in front of the
// scene and reports the pass after the level's kPassDelay, on a timer that dies with the
// level. Wrong flashes the cross in front for 0.4 s every time it is asked, passed or not; a
// tap on a decoy asks for it only while the level is unsolved.
template <class Level>
class ChristmasLevel : public ComponentOf<Level, LevelScript> {
public:
    Ref<GameObject> correct;
    Ref<GameObject> wrong;

    void start() override { this->StartContract(); }

    void Correct() {
        this->CanonicalCorrect(correct.get(), Level::kPassDelay, PassBy::Timer, /*to_front=*/true);
    }
    void Wrong() {
        this->ShowWrong(wrong.get(), LevelScript::kWrongMarkSeconds, /*to_front=*/true);
    }
    void onNoUseClk() {
        if (!this->isPassed) Wrong();
    }
    void onRightClk() { Correct(); }
};

// Registers what every ChristmasLevel has; the level adds its own fields and handlers:
//   register_christmas_level(r.add<Level181>("Level181")).field("gift", &Level181::gift);
template <class Level>
TypeRegistry::Builder<Level> register_christmas_level(TypeRegistry::Builder<Level> b) {
    using Base = ChristmasLevel<Level>;
    using Object = Ref<GameObject> Level::*;
    using Step = void (Level::*)();
    b.template base<LevelScript>()
        .field("correct", static_cast<Object>(&Base::correct))
        .field("wrong", static_cast<Object>(&Base::wrong))
        .handler("Correct", static_cast<Step>(&Base::Correct))
        .handler("Wrong", static_cast<Step>(&Base::Wrong))
        .handler("showCorrect", static_cast<Step>(&Base::Correct))
        .handler("showWrong", static_cast<Step>(&Base::Wrong))
        .handler("onNoUseClk", static_cast<Step>(&Base::onNoUseClk))
        .handler("onRightClk", static_cast<Step>(&Base::onRightClk));
    return b;
}

}  // namespace wz::game
