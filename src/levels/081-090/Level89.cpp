// Level 89: the picture on the screen is only virtual; keep rubbing it until it turns real.
#include "core/level_script.h"

namespace wz::game {

class Level89 : public ComponentOf<Level89, LevelScript> {
public:
    static constexpr float kCorrectDelay = 0.8f;
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    Ref<GameObject> _virtual;
    Ref<GameObject> _real;
    Ref<GameObject> sweat;
    // Swipe movements still needed.
    int swipeNum = 200;

    void start() override { StartContract(); }

    void OnSwiping() {
        --swipeNum;
        // Only the movement that brings the count to zero turns the picture: rubbing on
        // afterwards reports nothing more.
        if (swipeNum > 0 || turned_) return;
        turned_ = true;
        if (GameObject* v = _virtual.get()) v->set_active(false);
        if (GameObject* r = _real.get()) r->set_active(true);
        if (GameObject* s = sweat.get()) s->set_active(true);
        invoke("Correct", kCorrectDelay);
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }

private:
    bool turned_ = false;
};

void register_Level89(TypeRegistry& r) {
    r.add<Level89>("Level89")
        .base<LevelScript>()
        .field("correct", &Level89::correct)
        .field("_virtual", &Level89::_virtual)
        .field("_real", &Level89::_real)
        .field("sweat", &Level89::sweat)
        .field("swipeNum", &Level89::swipeNum)
        .handler("OnSwiping", &Level89::OnSwiping)
        .handler("Correct", &Level89::Correct);
}

}  // namespace wz::game
