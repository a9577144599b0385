// Level 54: the number train is missing its 5. Typing it in never counts: the 5 that fell off
// has to be put back on its wagon.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/ui/button.h"

namespace wz::game {

class Level54 : public ComponentOf<Level54, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    // On its wagon the number stands up where the other wagons carry theirs.
    static constexpr float kSeatedY = 28.f;
    static constexpr float kSeatSeconds = 0.1f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> inputField;
    Ref<GameObject> target;
    Ref<GameObject> dragged_0;
    Ref<GameObject> _0;
    Ref<Button> OkBtn;
    Vec2 originalPos;
    float distance = 100;

    void start() override {
        if (GameObject* d = dragged_0.get()) originalPos = d->rect().world_position();
        if (Button* ok = OkBtn.get()) {
            ok->on_click.remove_all_listeners();
            ok->on_click.add_listener([this] { OnSubmitButtonClick(); }, this);
        }
        StartContract();
    }

    void OnDragEnd() {
        GameObject* t = target.get();
        GameObject* d = dragged_0.get();
        if (!t || !d) return;
        if (wz::distance(t->rect().world_position(), d->rect().world_position()) <= distance)
            Correct();
        else
            d->rect().set_world_position(originalPos);
    }

    // Whatever was typed: the answer is not something to type.
    void OnSubmitButtonClick() { Wrong(); }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        if (GameObject* digit = _0.get())
            engine()->tweens().move_anchored_y(digit, kSeatedY, kSeatSeconds).owner(this);
        if (GameObject* d = dragged_0.get())
            if (GameObject* t = target.get()) d->rect().set_world_position(t->rect().world_position());
        if (GameObject* field = inputField.get()) field->set_active(false);
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }

    // No latch test: once passed, the input mask keeps OK from getting here.
    void Wrong() { ShowWrong(wrong.get()); }
};

void register_Level54(TypeRegistry& r) {
    r.add<Level54>("Level54")
        .base<LevelScript>()
        .field("correct", &Level54::correct)
        .field("wrong", &Level54::wrong)
        .field("inputField", &Level54::inputField)
        .field("target", &Level54::target)
        .field("dragged_0", &Level54::dragged_0)
        .field("_0", &Level54::_0)
        .field("OkBtn", &Level54::OkBtn)
        .field("originalPos", &Level54::originalPos)
        .field("distance", &Level54::distance)
        .handler("OnDragEnd", &Level54::OnDragEnd)
        .handler("OnSubmitButtonClick", &Level54::OnSubmitButtonClick)
        .handler("Correct", &Level54::Correct)
        .handler("Wrong", &Level54::Wrong);
}

}  // namespace wz::game
