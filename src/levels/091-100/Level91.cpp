// Level 91: the queen is not among the cards on show; she hides under the board, which slides
// behind the table once dragged, and her card can then be pulled out.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level91 : public ComponentOf<Level91, LevelScript> {
public:
    static constexpr float kPulledX = 370.f;
    static constexpr float kPullSeconds = 0.5f;
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;
    Ref<GameObject> dragPanel;
    Ref<GameObject> cardQueen;

    void start() override { StartContract(); }

    // The other cards only turn over to show they are not the queen.
    void OnButtonClick(GameObject* wrong) {
        if (wrong) wrong->set_active(true);
    }

    void OnDrag() {
        if (GameObject* p = dragPanel.get()) p->set_as_first_sibling();
    }

    void Correct(GameObject* cardQ) {
        if (isPassed) return;
        isPassed = true;
        if (GameObject* card = cardQueen.get())
            engine()->tweens().move_anchored_x(card, kPulledX, kPullSeconds).owner(this);
        Ref<GameObject> face(cardQ);
        After(kPullSeconds, [this, face] {
            if (GameObject* f = face.get()) f->set_active(true);
            Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
        });
    }
};

void register_Level91(TypeRegistry& r) {
    r.add<Level91>("Level91")
        .base<LevelScript>()
        .field("correct", &Level91::correct)
        .field("dragPanel", &Level91::dragPanel)
        .field("cardQueen", &Level91::cardQueen)
        .handler("OnButtonClick", &Level91::OnButtonClick)
        .handler("OnDrag", &Level91::OnDrag)
        .handler("Correct", &Level91::Correct);
}

}  // namespace wz::game
