// The shape the Christmas levels share: right and wrong marks, decoys, a latched timed pass.
#pragma once

#include "core/level_script.h"
#include "platform/reflect/type_registry.h"
#include "toolkit/marked_level.h"

namespace wz::game {

// Each level says only how it is answered. Correct latches, shows the tick in front of the
// scene and reports the pass after the level's kPassDelay, on a timer that dies with the
// level; the marks and the decoys are the MarkedLevel's.
template <class Level>
class ChristmasLevel : public MarkedLevel<Level> {
public:
    void Correct() {
        this->CanonicalCorrect(this->correct.get(), Level::kPassDelay, PassBy::Timer,
                               /*to_front=*/true);
    }
    void onRightClk() { Correct(); }
};

// Registers what every ChristmasLevel has; the level adds its own fields and handlers:
//   register_christmas_level(r.add<Level181>("Level181")).field("gift", &Level181::gift);
template <class Level>
TypeRegistry::Builder<Level> register_christmas_level(TypeRegistry::Builder<Level> b) {
    using Base = ChristmasLevel<Level>;
    using Step = void (Level::*)();
    register_marked_level<Base>(b)
        .handler("showCorrect", static_cast<Step>(&Base::Correct))
        .handler("onRightClk", static_cast<Step>(&Base::onRightClk));
    return b;
}

}  // namespace wz::game
