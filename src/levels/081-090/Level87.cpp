// Level 87: two children want the one apple; tear it in half for them.
#include "core/level_script.h"

namespace wz::game {

class Level87 : public ComponentOf<Level87, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> apple;
    Ref<GameObject> appleDivided;
    Vec2 originalPos;

    void start() override {
        if (GameObject* a = apple.get()) originalPos = a->rect().world_position();
        StartContract();
    }

    // Handing the whole apple to one child settles nothing: it comes straight back.
    void OnDragEnd() {
        if (GameObject* a = apple.get()) a->rect().set_world_position(originalPos);
    }

    void IsTearing() {
        if (GameObject* a = apple.get()) a->set_active(false);
        if (GameObject* halves = appleDivided.get()) halves->set_active(true);
        Correct();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }
};

void register_Level87(TypeRegistry& r) {
    r.add<Level87>("Level87")
        .base<LevelScript>()
        .field("correct", &Level87::correct)
        .field("apple", &Level87::apple)
        .field("appleDivided", &Level87::appleDivided)
        .field("originalPos", &Level87::originalPos)
        .handler("OnDragEnd", &Level87::OnDragEnd)
        .handler("IsTearing", &Level87::IsTearing)
        .handler("Correct", &Level87::Correct)
        .handler("Wrong", &Level87::Wrong);
}

}  // namespace wz::game
