// Level 13: how many months have 28 days? Every one of them has at least that many.
#include "core/level_script.h"
#include "platform/ui/button.h"

namespace wz::game {

class Level13 : public ComponentOf<Level13, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    // The right answer's button; the layout binds it, the script needs nothing from it.
    Ref<Button> correctButton;

    void start() override { StartContract(); }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    void Wrong(GameObject* wrong) { CanonicalWrong(wrong); }
};

void register_Level13(TypeRegistry& r) {
    r.add<Level13>("Level13")
        .base<LevelScript>()
        .field("correct", &Level13::correct)
        .field("correctButton", &Level13::correctButton)
        .handler("Correct", &Level13::Correct)
        .handler("Wrong", &Level13::Wrong);
}

}  // namespace wz::game
