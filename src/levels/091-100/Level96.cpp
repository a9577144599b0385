// Level 96: the volcano sleeps cold; only the sun dropped into its crater wakes it up.
#include "core/level_script.h"
#include "platform/anim/tween_animation.h"

namespace wz::game {

// Compares the sun's position with the target at the end of a drag and, if they are close enough,
// plays an eruption in two stages. Correct takes the latch, starts the rumble and hides the sun;
// Burst follows after a delay, shows the eruption and reports the pass.
class Level96 : public ComponentOf<Level96, LevelScript> {
public:
    static constexpr float kBurstSeconds = 1.5f;
    static constexpr float kSmokeSeconds = 0.1f;
    static constexpr float kPassDelay = 1.2f;

    Ref<GameObject> correct;
    Ref<GameObject> volcano_Burst;
    Ref<GameObject> volcano;
    Ref<GameObject> smoke;
    Ref<GameObject> fire;
    Ref<GameObject> target;  // the crater
    Ref<GameObject> sun;
    float distance = 80;

    void start() override { StartContract(); }

    void OnDragEnd() {
        GameObject* s = sun.get();
        GameObject* crater = target.get();
        if (!s || !crater) return;
        // A drop exactly 80 away counts; from farther off the sun is left where it lies.
        if (wz::distance(s->rect().world_position(), crater->rect().world_position()) <= distance)
            Correct();
    }

    void Wrong(GameObject* wrong) { CanonicalWrong(wrong); }

    void Correct() {
        if (isPassed) return;
        // Taken now rather than in Burst, so that a second call during the 1.5 seconds of rumbling
        // cannot schedule another eruption.
        isPassed = true;
        if (GameObject* v = volcano.get())
            if (auto* rumble = v->get_component<TweenAnimation>()) rumble->play();
        if (GameObject* s = sun.get()) s->set_active(false);
        After(kBurstSeconds, [this] { Burst(); });
    }

private:
    void Burst() {
        show(volcano_Burst);
        show(fire);
        // The smoke trails the fire by 0.1 seconds, about 1.6 after the drop; Succeed is called
        // without waiting for it.
        After(kSmokeSeconds, [this] { show(smoke); });
        Succeed(correct.get(), kPassDelay);
    }

    static void show(const Ref<GameObject>& ref) {
        if (GameObject* g = ref.get()) g->set_active(true);
    }
};

void register_Level96(TypeRegistry& r) {
    r.add<Level96>("Level96")
        .base<LevelScript>()
        .field("correct", &Level96::correct)
        .field("volcano_Burst", &Level96::volcano_Burst)
        .field("volcano", &Level96::volcano)
        .field("smoke", &Level96::smoke)
        .field("fire", &Level96::fire)
        .field("target", &Level96::target)
        .field("sun", &Level96::sun)
        .field("distance", &Level96::distance)
        .handler("OnDragEnd", &Level96::OnDragEnd)
        .handler("Wrong", &Level96::Wrong)
        .handler("Correct", &Level96::Correct);
}

}  // namespace wz::game
