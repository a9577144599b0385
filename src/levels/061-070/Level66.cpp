// Level 66: the lift has no button for the basement; drag the car itself below the ground floor.
#include "core/level_script.h"

namespace wz::game {

class Level66 : public ComponentOf<Level66, LevelScript> {
public:
    static constexpr float kPassDelay = 1.2f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> elevator;
    Ref<GameObject> check;  // the ground line; the basement is below it

    void start() override { StartContract(); }

    void OnDragEnd() {
        GameObject* car = elevator.get();
        GameObject* line = check.get();
        if (!car || !line || isPassed) return;
        if (car->rect().anchored_position().y < line->rect().anchored_position().y) Correct();
    }

    void Correct() {
        isPassed = true;
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }

    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level66(TypeRegistry& r) {
    r.add<Level66>("Level66")
        .base<LevelScript>()
        .field("correct", &Level66::correct)
        .field("wrong", &Level66::wrong)
        .field("elevator", &Level66::elevator)
        .field("check", &Level66::check)
        .handler("OnDragEnd", &Level66::OnDragEnd)
        .handler("Correct", &Level66::Correct)
        .handler("Wrong", &Level66::Wrong);
}

}  // namespace wz::game
