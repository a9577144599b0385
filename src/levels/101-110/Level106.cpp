// Level 106: the ball will not roll by itself; a swipe that starts on the player's leg kicks it.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/input/input.h"

namespace wz::game {

class Level106 : public ComponentOf<Level106, LevelScript> {
public:
    static constexpr float kPassDelay = 1.8f;
    // The kicked ball ends in the net, a little smaller for the distance, before the pass panel.
    static constexpr float kFlightSeconds = 0.45f;
    static constexpr float kInNetScale = 0.7f;

    Ref<GameObject> correct;
    Ref<GameObject> leg_1;  // drawn back, ready to kick
    Ref<GameObject> leg_2;  // swung through
    Ref<GameObject> swipeArea;
    Ref<GameObject> ball;
    Ref<GameObject> goal;
    bool isClicked = false;

    void start() override { StartContract(); }

    // Only a finger that went down on the leg makes the swipe a kick.
    void update(float) override {
        const Input& in = engine()->input();
        if (in.primary_up()) isClicked = false;
        if (in.primary_down())
            if (GameObject* area = swipeArea.get())
                if (area->rect().contains_screen_point(in.primary_position())) isClicked = true;
    }

    void OnSwipe() {
        if (!isClicked || isPassed) return;
        isPassed = true;
        if (GameObject* l = leg_1.get()) l->set_active(false);
        if (GameObject* l = leg_2.get()) l->set_active(true);
        KickIntoGoal();
        Correct();
    }

    void KickIntoGoal() {
        GameObject* b = ball.get();
        GameObject* net = goal.get();
        if (!b || !net) return;
        engine()->tweens()
            .move_world(b, net->rect().world_position(), kFlightSeconds)
            .ease(Ease::OutQuad)
            .owner(this);
        engine()->tweens().scale(b, kInNetScale, kFlightSeconds).owner(this);
    }

    void Correct() { Succeed(correct.get(), kPassDelay); }
    void Wrong(GameObject* wrong) { CanonicalWrong(wrong); }
};

void register_Level106(TypeRegistry& r) {
    r.add<Level106>("Level106")
        .base<LevelScript>()
        .field("correct", &Level106::correct)
        .field("leg_1", &Level106::leg_1)
        .field("leg_2", &Level106::leg_2)
        .field("swipeArea", &Level106::swipeArea)
        .field("ball", &Level106::ball)
        .field("goal", &Level106::goal)
        .field("isClicked", &Level106::isClicked)
        .handler("OnSwipe", &Level106::OnSwipe)
        .handler("Correct", &Level106::Correct)
        .handler("Wrong", &Level106::Wrong);
}

}  // namespace wz::game
