// Level 81: the seesaw is stuck with one end on the ground; swipe it, starting on the seesaw.
#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"

namespace wz::game {

class Level81 : public ComponentOf<Level81, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> seesaw_1;
    Ref<GameObject> seesaw_2;
    Ref<GameObject> swipeArea;
    bool isClicked = false;

    void start() override { StartContract(); }

    // Armed while the finger that went down on the seesaw stays down: a swipe across the sky
    // that merely passes over it does not count.
    void update(float) override {
        const Input& in = engine()->input();
        if (in.primary_up()) isClicked = false;
        GameObject* area = swipeArea.get();
        if (in.primary_down() && area && area->rect().contains_screen_point(in.primary_position()))
            isClicked = true;
    }

    void OnSwipe() {
        if (!isClicked || isPassed) return;
        isPassed = true;
        if (GameObject* s = seesaw_1.get()) s->set_active(false);
        if (GameObject* s = seesaw_2.get()) s->set_active(true);
        Correct();
    }

    void Correct() { Succeed(correct.get(), kPassDelay); }
};

void register_Level81(TypeRegistry& r) {
    r.add<Level81>("Level81")
        .base<LevelScript>()
        .field("correct", &Level81::correct)
        .field("seesaw_1", &Level81::seesaw_1)
        .field("seesaw_2", &Level81::seesaw_2)
        .field("swipeArea", &Level81::swipeArea)
        .field("isClicked", &Level81::isClicked)
        .handler("OnSwipe", &Level81::OnSwipe)
        .handler("Correct", &Level81::Correct);
}

}  // namespace wz::game
