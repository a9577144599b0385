// Level 56: "9 < 6" is false as written; the numbers of the question itself can swap places.
#include "core/level_script.h"
#include "platform/gestures/quick_drag.h"
#include "platform/scene/scene.h"

namespace wz::game {

// The numbers are parts of the question, which the level finds by name once it is laid out.
inline constexpr const char* kNumberText1 = "Number_Text_1";
inline constexpr const char* kNumberText2 = "Number_Text_2";

class Level56 : public ComponentOf<Level56, LevelScript> {
public:
    static constexpr float kFindDelay = 0.04f;
    static constexpr float kCorrectDelay = 0.8f;
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    Ref<GameObject> numberText_1;
    Ref<GameObject> numberText_2;
    float distance = 20;
    Vec2 originalPos;  // where the number that is dragged started
    Vec2 targetPos;    // where the other one stands

    void start() override {
        After(kFindDelay, [this] { FindNumbers(); });
        StartContract();
    }

    void OnDragEnd() {
        GameObject* one = numberText_1.get();
        GameObject* two = numberText_2.get();
        if (!one || !two) return;
        if (wz::distance(one->rect().world_position(), two->rect().world_position()) > distance) {
            two->rect().set_world_position(originalPos);
            return;
        }
        one->rect().set_world_position(originalPos);
        two->rect().set_world_position(targetPos);
        // Swapped once is the answer: a second drop before the tick would pass the level twice.
        if (QuickDrag* drag = two->get_component<QuickDrag>()) drag->set_enabled(false);
        invoke("Correct", kCorrectDelay);
    }

    void Correct() { Succeed(correct.get(), kPassDelay); }

private:
    void FindNumbers() {
        numberText_1 = scene()->find(kNumberText1);
        numberText_2 = scene()->find(kNumberText2);
        if (GameObject* one = numberText_1.get()) targetPos = one->rect().world_position();
        if (GameObject* two = numberText_2.get()) originalPos = two->rect().world_position();
    }
};

void register_Level56(TypeRegistry& r) {
    r.add<Level56>("Level56")
        .base<LevelScript>()
        .field("correct", &Level56::correct)
        .field("numberText_1", &Level56::numberText_1)
        .field("numberText_2", &Level56::numberText_2)
        .field("distance", &Level56::distance)
        .field("originalPos", &Level56::originalPos)
        .field("targetPos", &Level56::targetPos)
        .handler("OnDragEnd", &Level56::OnDragEnd)
        .handler("Correct", &Level56::Correct);
}

}  // namespace wz::game
