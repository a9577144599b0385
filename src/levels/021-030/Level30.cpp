// Level 30: the cat hides behind a board; drag the board and it slides behind what it covered.
#include "core/level_script.h"

namespace wz::game {

class Level30 : public ComponentOf<Level30, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> dragPanel;
    float distance = 50;

    void start() override { StartContract(); }

    // Once moved, the board goes under its siblings, so what it hid can be seen and tapped.
    void OnDrag() {
        if (GameObject* p = dragPanel.get()) p->set_as_first_sibling();
    }

    // The answer hands over the mark it shows.
    void Correct(GameObject* correct) {
        CanonicalCorrect(correct, kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }
};

void register_Level30(TypeRegistry& r) {
    r.add<Level30>("Level30")
        .base<LevelScript>()
        .field("dragPanel", &Level30::dragPanel)
        .field("distance", &Level30::distance)
        .handler("OnDrag", &Level30::OnDrag)
        .handler("Correct", &Level30::Correct);
}

}  // namespace wz::game
