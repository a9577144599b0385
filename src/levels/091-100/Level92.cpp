// Level 92: a rock blocks the road; a short nudge lets it fall back, a proper swipe flicks it
// away and the car can drive on.
#include "core/level_script.h"
#include "platform/anim/animator.h"
#include "platform/gestures/quick_drag.h"

namespace wz::game {

class Level92 : public ComponentOf<Level92, LevelScript> {
public:
    // Screen pixels the finger must travel for the rock to fly off the road.
    static constexpr float kSwipeDistance = 100.f;
    static constexpr float kDriveSeconds = 1.5f;
    static constexpr float kPassDelay = 0.6f;

    Ref<GameObject> correct;
    Ref<GameObject> theCar;
    Ref<GameObject> rock;
    Vec2 dragStartPos;
    Vec2 originPos;

    void start() override {
        if (GameObject* r = rock.get()) originPos = r->rect().world_position();
        StartContract();
    }

    void OnDragStart(GameObject* obj) {
        if (const QuickDrag* drag = obj ? obj->get_component<QuickDrag>() : nullptr)
            dragStartPos = drag->gesture().position;
    }

    void OnDragEnd(GameObject* obj) {
        const QuickDrag* drag = obj ? obj->get_component<QuickDrag>() : nullptr;
        if (drag && wz::distance(drag->gesture().position, dragStartPos) > kSwipeDistance) {
            obj->set_active(false);
            Correct();
            return;
        }
        if (GameObject* r = rock.get()) r->rect().set_world_position(originPos);
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        if (GameObject* car = theCar.get())
            if (Animator* drive = car->get_component<Animator>()) drive->set_enabled(true);
        After(kDriveSeconds, [this] { Succeed(correct.get(), kPassDelay); });
    }
};

void register_Level92(TypeRegistry& r) {
    r.add<Level92>("Level92")
        .base<LevelScript>()
        .field("correct", &Level92::correct)
        .field("theCar", &Level92::theCar)
        .field("rock", &Level92::rock)
        .field("dragStartPos", &Level92::dragStartPos)
        .field("originPos", &Level92::originPos)
        .handler("OnDragStart", &Level92::OnDragStart)
        .handler("OnDragEnd", &Level92::OnDragEnd)
        .handler("Correct", &Level92::Correct);
}

}  // namespace wz::game
