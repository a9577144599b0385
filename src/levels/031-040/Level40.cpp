// Level 40: the shape with no corners is the sun in the picture, whatever the layout wired it to.
#include "core/level_script.h"
#include "platform/ui/button.h"

namespace wz::game {

class Level40 : public ComponentOf<Level40, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;
    // The answer's button is taken over just after start, once the layout has settled.
    static constexpr float kRewireDelay = 0.05f;
    static constexpr const char* kAnswerName = "CorrectAnswer";

    Ref<GameObject> correct;
    Ref<Button> circleButton;

    void start() override {
        if (!StartContract()) return;
        After(kRewireDelay, [this] { RewireAnswer(); });
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    // The decoys' feedback has no latch: the input mask covers them after a pass.
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }

private:
    void RewireAnswer() {
        GameObject* answer = game_object()->find(kAnswerName);
        circleButton = answer ? answer->get_component_in_children<Button>() : nullptr;
        Button* b = circleButton.get();
        if (!b) return;
        b->on_click.remove_all_listeners();
        b->on_click.add_listener([this] { Correct(); }, this);
    }
};

void register_Level40(TypeRegistry& r) {
    r.add<Level40>("Level40")
        .base<LevelScript>()
        .field("correct", &Level40::correct)
        .field("circleButton", &Level40::circleButton)
        .handler("Correct", &Level40::Correct)
        .handler("Wrong", &Level40::Wrong);
}

}  // namespace wz::game
