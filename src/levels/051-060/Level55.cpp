// Level 55: a car has stopped in the ambulance's way. Swipe it off the road.
#include "core/level_script.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"

namespace wz::game {

class Level55 : public ComponentOf<Level55, LevelScript> {
public:
    // The car swerves, then its animator drives it away.
    static constexpr float kSwerveZ = -25.f;
    static constexpr float kSwerveSeconds = 0.3f;
    static constexpr float kCorrectDelay = 1.6f;
    static constexpr float kPassDelay = 1.5f;
    // The iPad Pro's portrait screen, whose road sits a little off centre.
    static constexpr Vec2 kIpadProScreen{2048, 2732};
    static constexpr float kIpadProRoadX = 24.f;

    Ref<GameObject> correct;
    Ref<GameObject> theCar;
    Ref<GameObject> road;
    bool isClicked = false;

    void awake() override {
        const Vec2 screen = scene()->screen_size();
        if (screen.x == kIpadProScreen.x && screen.y == kIpadProScreen.y)
            if (GameObject* r = road.get())
                r->rect().set_anchored_position({kIpadProRoadX, r->rect().anchored_position().y});
    }

    void start() override { StartContract(); }

    // Armed while the first finger that went down on the road stays down.
    void update(float) override {
        const Input& in = engine()->input();
        if (in.primary_up()) isClicked = false;
        GameObject* r = road.get();
        if (in.primary_down() && r && r->rect().contains_screen_point(in.primary_position()))
            isClicked = true;
    }

    void OnSwipe() {
        if (!isClicked || isPassed) return;
        isPassed = true;
        if (GameObject* car = theCar.get())
            engine()->tweens()
                .rotate(car, {0, 0, kSwerveZ}, kSwerveSeconds)
                .owner(this)
                .on_complete([this] {
                    if (GameObject* c = theCar.get())
                        if (Animator* anim = c->get_component<Animator>()) anim->set_enabled(true);
                });
        After(kCorrectDelay, [this] { Correct(); });
    }

    void Correct() { Succeed(correct.get(), kPassDelay); }
};

void register_Level55(TypeRegistry& r) {
    r.add<Level55>("Level55")
        .base<LevelScript>()
        .field("correct", &Level55::correct)
        .field("theCar", &Level55::theCar)
        .field("road", &Level55::road)
        .field("isClicked", &Level55::isClicked)
        .handler("OnSwipe", &Level55::OnSwipe)
        .handler("Correct", &Level55::Correct);
}

}  // namespace wz::game
