// Level 142: of everything in the sea, nothing lies deeper than the sea bottom itself.
#include "core/level_script.h"

namespace wz::game {

class Level142 : public ComponentOf<Level142, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;

    void start() override { StartContract(); }

    void onSeaBottomClk() { CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer); }

    // The creatures: each swims or rests above the bottom.
    void Wrong() { ShowWrong(wrong.get()); }
};

void register_Level142(TypeRegistry& r) {
    r.add<Level142>("Level142")
        .base<LevelScript>()
        .field("correct", &Level142::correct)
        .field("wrong", &Level142::wrong)
        .handler("onSeaBottomClk", &Level142::onSeaBottomClk)
        .handler("Wrong", &Level142::Wrong);
}

}  // namespace wz::game
