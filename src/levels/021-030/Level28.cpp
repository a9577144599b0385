// Level 28: the Next button has lost its word; put the word back on it before tapping it.
#include "core/level_script.h"

namespace wz::game {

class Level28 : public ComponentOf<Level28, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    Ref<GameObject> nextText;
    Ref<GameObject> nextButton;
    float distance = 200;
    Vec2 originalPos;
    Vec2 targetPos;
    bool isShow = false;

    void start() override { StartContract(); }

    void OnDragEnd(GameObject* dragText) {
        GameObject* button = nextButton.get();
        if (!dragText || !button) return;
        if (wz::distance(dragText->rect().world_position(), button->rect().world_position()) >
            distance)
            return;
        dragText->set_active(false);
        if (GameObject* t = nextText.get()) t->set_active(true);
        isShow = true;
    }

    // The button hands over the cross it shows while it still has no word on it.
    void Correct(GameObject* wrong) {
        if (!isShow) {
            Wrong(wrong);
            return;
        }
        CanonicalCorrect(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }

    void Wrong(GameObject* wrong) { ShowWrong(wrong); }
};

void register_Level28(TypeRegistry& r) {
    r.add<Level28>("Level28")
        .base<LevelScript>()
        .field("correct", &Level28::correct)
        .field("nextText", &Level28::nextText)
        .field("nextButton", &Level28::nextButton)
        .field("distance", &Level28::distance)
        .field("originalPos", &Level28::originalPos)
        .field("targetPos", &Level28::targetPos)
        .field("isShow", &Level28::isShow)
        .handler("OnDragEnd", &Level28::OnDragEnd)
        .handler("Correct", &Level28::Correct)
        .handler("Wrong", &Level28::Wrong);
}

}  // namespace wz::game
