// Level 121: the big button begs to be pressed, but the way on is the small Next button.
#include "core/level_script.h"

namespace wz::game {

class Level121 : public ComponentOf<Level121, LevelScript> {
public:
    static constexpr float kPassDelay = 1.2f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;

    void start() override { StartContract(); }

    // The big button never stops being wrong, even after the level is won: no latch here.
    void OnClickMeButtonClick() { Wrong(); }
    void OnNextButtonClick() { Correct(); }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer); }

    void Wrong() { ShowWrong(wrong.get()); }
};

void register_Level121(TypeRegistry& r) {
    r.add<Level121>("Level121")
        .base<LevelScript>()
        .field("correct", &Level121::correct)
        .field("wrong", &Level121::wrong)
        .handler("OnClickMeButtonClick", &Level121::OnClickMeButtonClick)
        .handler("OnNextButtonClick", &Level121::OnNextButtonClick)
        .handler("Correct", &Level121::Correct)
        .handler("Wrong", &Level121::Wrong);
}

}  // namespace wz::game
