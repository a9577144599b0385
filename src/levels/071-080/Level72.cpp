// Level 72: a written sum's answer goes under its line, so the 7 has to be dragged down there.
#include "core/level_script.h"

namespace wz::game {

class Level72 : public ComponentOf<Level72, LevelScript> {
public:
    static constexpr float kPassDelay = 1.2f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> check;  // the sum's line
    Vec2 initPos;

    void start() override { StartContract(); }

    void OnDragStart(GameObject* correctText) {
        if (correctText) initPos = correctText->rect().world_position();
    }

    // Counts only a drop that went down, and ended below the line.
    void OnDragEnd(GameObject* correctText) {
        const GameObject* line = check.get();
        if (!correctText || !line || isPassed) return;
        const float y = correctText->rect().world_position().y;
        if (y < initPos.y && y < line->rect().world_position().y) Correct();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true); }
    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level72(TypeRegistry& r) {
    r.add<Level72>("Level72")
        .base<LevelScript>()
        .field("correct", &Level72::correct)
        .field("wrong", &Level72::wrong)
        .field("check", &Level72::check)
        .handler("OnDragStart", &Level72::OnDragStart)
        .handler("OnDragEnd", &Level72::OnDragEnd)
        .handler("Correct", &Level72::Correct)
        .handler("Wrong", &Level72::Wrong);
}

}  // namespace wz::game
